/*
 * Keeps the application's state in one process-wide object that the static methods read and
 * change. Pause, quit and scene-change listeners share a single list and are told apart by kind:
 * Add appends to it, and Fire calls the matching ones in the order they were added. Quit and
 * SetPaused update the state before they fire, so a listener that asks sees the new value.
 */
#include "platform/app/Application.h"

#include <algorithm>

#include "platform/app/Log.h"

namespace platform {
namespace {

enum class ListenerKind { Pause, Quit, SceneChange };

struct Listener {
  Application::ListenerId id;
  ListenerKind kind;
  // One signature serves all three kinds; quit and scene-change listeners are wrapped so that the
  // bool is ignored.
  std::function<void(bool)> call;
};

struct AppState {
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  PlatformKind platform = PlatformKind::Desktop;
  std::string version = "1.0";
  std::string identifier = "local.citydrive";
  Reachability reachability = Reachability::ViaLocalArea;
  int targetFrameRate = 60;
  bool paused = false;
  std::vector<Listener> listeners;
  Application::ListenerId nextId = 1;
};

AppState& State() {
  static AppState state;
  return state;
}

Application::ListenerId Add(ListenerKind kind, std::function<void(bool)> call) {
  AppState& s = State();
  const Application::ListenerId id = s.nextId++;
  s.listeners.push_back({id, kind, std::move(call)});
  return id;
}

// A copy, so a listener may add or remove listeners while it runs.
void Fire(ListenerKind kind, bool value) {
  // A listener removed during the round is still called from this copy, so what it captures must
  // stay valid until the round ends; one added now waits for a later round.
  const std::vector<Listener> listeners = State().listeners;
  for (const Listener& l : listeners)
    if (l.kind == kind) l.call(value);
}

}  // namespace

std::string_view PlatformName(PlatformKind kind) { return EnumNameOr(kind, "Unknown"); }

void Application::Quit() {
  if (State().quitRequested) return;
  // Set before firing, so a quit listener that calls Quit again returns at the check above instead
  // of recursing.
  State().quitRequested = true;
  Fire(ListenerKind::Quit, true);
}

bool Application::QuitRequested() { return State().quitRequested; }

void Application::OpenURL(std::string_view url) {
  State().openedUrls.emplace_back(url);
  Log::Info("OpenURL " + std::string(url));
}

const std::vector<std::string>& Application::OpenedURLs() { return State().openedUrls; }

PlatformKind Application::Platform() { return State().platform; }
void Application::SetPlatform(PlatformKind kind) { State().platform = kind; }
const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) {
  State().identifier = std::move(identifier);
}
Reachability Application::InternetReachability() { return State().reachability; }
void Application::SetInternetReachability(Reachability reachability) {
  State().reachability = reachability;
}
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

bool Application::IsPaused() { return State().paused; }

void Application::SetPaused(bool paused) {
  // Setting the same state again is no change: pausing twice gives one call with true.
  if (State().paused == paused) return;
  State().paused = paused;
  Fire(ListenerKind::Pause, paused);
}

Application::ListenerId Application::AddPauseListener(std::function<void(bool)> listener) {
  return Add(ListenerKind::Pause, std::move(listener));
}

Application::ListenerId Application::AddQuitListener(std::function<void()> listener) {
  return Add(ListenerKind::Quit, [l = std::move(listener)](bool) { l(); });
}

Application::ListenerId Application::AddSceneChangeListener(std::function<void()> listener) {
  return Add(ListenerKind::SceneChange, [l = std::move(listener)](bool) { l(); });
}

void Application::NotifySceneChange() { Fire(ListenerKind::SceneChange, true); }

void Application::RemoveListener(ListenerId id) {
  std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

// Listeners and the id counter are carried over together: with the counter back at 1, a new
// listener could share an id with a kept one, and RemoveListener would erase both. Pause listeners
// are not told, even if the state was paused.
void Application::Reset() {
  AppState& s = State();
  std::vector<Listener> listeners = std::move(s.listeners);
  const ListenerId nextId = s.nextId;
  s = AppState{};
  s.listeners = std::move(listeners);
  s.nextId = nextId;
}

}  // namespace platform
