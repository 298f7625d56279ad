#pragma once
// Application services the game asks of the device: quit, open a link, platform kind, version and
// identifier, internet reachability, target frame rate, pause state. Everything is settable so
// tests and tools can stand in for a phone. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/EnumNames.h"

namespace platform {

enum class PlatformKind { Desktop, Editor, Android, IPhone, MacOS };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// "Android", "IPhone", ... : the name the game logs.
std::string_view PlatformName(PlatformKind kind);

class Application {
 public:
  using ListenerId = int;

  // Asks the frame loop to stop; quit listeners run once, on the first request.
  static void Quit();
  static bool QuitRequested();

  // No browser here: the link is logged as "OpenURL <url>" and kept for tests.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedURLs();

  static PlatformKind Platform();
  static void SetPlatform(PlatformKind kind);
  static const std::string& Version();
  static void SetVersion(std::string version);
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);
  static Reachability InternetReachability();
  static void SetInternetReachability(Reachability reachability);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Pause listeners run when the paused state changes (true on pause, false on resume).
  static bool IsPaused();
  static void SetPaused(bool paused);

  // Lower modules (prefs, analytics) hook in here; app itself depends on none of them.
  static ListenerId AddPauseListener(std::function<void(bool paused)> listener);
  static ListenerId AddQuitListener(std::function<void()> listener);
  // Fired by the scene manager just before a scene change.
  static ListenerId AddSceneChangeListener(std::function<void()> listener);
  static void NotifySceneChange();
  static void RemoveListener(ListenerId id);

  // Back to the defaults (Desktop, reachable, not paused, no quit, no links); listeners stay,
  // they belong to the modules that added them.
  static void Reset();
};

}  // namespace platform

ENUM_NAMES(platform::PlatformKind, {platform::PlatformKind::Desktop, "Desktop"},
           {platform::PlatformKind::Editor, "Editor"}, {platform::PlatformKind::Android, "Android"},
           {platform::PlatformKind::IPhone, "IPhone"}, {platform::PlatformKind::MacOS, "MacOS"})
ENUM_NAMES(platform::Reachability, {platform::Reachability::NotReachable, "NotReachable"},
           {platform::Reachability::ViaCarrier, "ViaCarrier"},
           {platform::Reachability::ViaLocalArea, "ViaLocalArea"})
