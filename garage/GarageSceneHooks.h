#pragma once
// The garage's answers to the services (services/SceneHooks.h), filled as its controller wakes,
// so every garage that can be live answers them.

namespace game {

void FillGarageSceneHooks();

}  // namespace game
