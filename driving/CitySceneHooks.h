#pragma once
// The city's answers to the services (services/SceneHooks.h), filled as its controller wakes,
// so every city that can be live answers them.

namespace game {

void FillCitySceneHooks();

}  // namespace game
