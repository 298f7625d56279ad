#pragma once
// Seams the online and analytics layers fill for leaving a scene through a scene button: the
// report of an abandoned online session, ending it, and removing the online objects on the way
// back to the garage. Unset, the button only loads the scene.
#include <functional>
#include <string>

namespace game::SceneExitHooks {

inline std::function<void(const std::string& where)> reportMultiplayerCancelled;
inline std::function<void()> cancelMultiplayer;
inline std::function<void()> destroyOnlineObject;

}  // namespace game::SceneExitHooks
