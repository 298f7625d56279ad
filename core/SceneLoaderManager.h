#pragma once
// The transit scene "SceneLoader" that every scene change goes through. A leaver writes its target
// into sceneNameToLoad and loads the transit scene; the transit scene's manager frees what the old
// scene left, reloads the current car's stored values and then loads the target: at once offline,
// 1.2 s later online.
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class SceneLoaderManager : public Behaviour {
  COMPONENT(SceneLoaderManager)
  DECLARE_METHODS()

 public:
  static constexpr std::string_view kTransitScene = "SceneLoader";
  static constexpr float kOnlineDelaySeconds = 1.2f;

  // The scene to open next; it lives across loads and nothing clears it after use.
  static inline std::string sceneNameToLoad;
  // Hops asked for since the start of the process (debugging and tests).
  static inline int transitRequests = 0;

  // The leaving convention: sceneNameToLoad = target, then load the transit scene.
  static void LoadThrough(std::string target);
  // True when the transit scene is pending this frame and will bring `target`.
  static bool TransitPendingTo(std::string_view target);

  // Loads the scene named by sceneNameToLoad (also the timed call "loadScene").
  void loadScene();

 protected:
  void Start() override;
};

}  // namespace game
