#pragma once
// Scene changes by name. The build list (assets/scenes/build.json) names the scenes the game can
// load; index 0 is the first scene. A load is applied at the end of the frame:
//   1. the new scene is built from assets/scenes/<Name>.json, not yet live (an error stops here
//      and nothing changes)
//   2. the before-change listeners run (saves)
//   3. every live scene but the keep-across-loads one is destroyed (World::DontDestroyOnLoad
//      objects stay)
//   4. the new scene becomes active and live: Awake and OnEnable now, Start in the next frame
//   5. the scene-loaded listeners run
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/World.h"

namespace platform {

class SceneManager {
 public:
  // Scene names in build order; empty (and one log line) when build.json is missing or bad.
  static const std::vector<std::string>& BuildList();
  static int sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
  // The build index of a scene name, or -1.
  static int BuildIndexOf(std::string_view name);

  // Asks for a scene change at the end of this frame; the last request of a frame wins. A name or
  // index not in the build list gives false and one log line, and changes nothing.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Loads build-list scene 0 (or the named one) at once: the program calls this once at start,
  // before its first frame. A name not in the build list gives false and one log line.
  static bool LoadFirstScene(std::string_view name = {});
  // The scene a pending load will bring, or "".
  static const std::string& PendingScene();

  static Scene& GetActiveScene() { return World::ActiveScene(); }

  // Listeners return an id for removal; Runtime::Reset drops them all.
  using LoadedListener = std::function<void(Scene& scene)>;
  using BeforeChangeListener = std::function<void(const std::string& from, const std::string& to)>;
  static int AddSceneLoadedListener(LoadedListener listener);
  static void RemoveSceneLoadedListener(int id);
  static int AddBeforeChangeListener(BeforeChangeListener listener);
  static void RemoveBeforeChangeListener(int id);
};

}  // namespace platform
