/*
 * Registers the online components by type and hooks the computer drivers' path state into the
 * engine reset.
 */
#include "online/OnlineComponents.h"

#include "online/AIController.h"
#include "online/AIManager.h"
#include "online/FaceCamera.h"
#include "online/NamesToList.h"
#include "online/PlayerSerializer.h"
#include "online/SetLODs.h"
#include "online/SuperBotCar.h"
#include "online/TheManagerOnline.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"

namespace game {

void RegisterOnlineComponents() {
  REGISTER_COMPONENT(PlayerSerializer);
  REGISTER_COMPONENT(TheManagerOnline);
  REGISTER_COMPONENT(AIController);
  REGISTER_COMPONENT(AIManager);
  REGISTER_COMPONENT(NamesToList);
  REGISTER_COMPONENT(SetLODs);
  REGISTER_COMPONENT(FaceCamera);
  REGISTER_COMPONENT(SuperBotCar);
  // AIManager::Reset is called without an instance, so the hook depends on no AIManager being
  // alive when the reset runs.
  Runtime::AddResetHook("online paths", [] { AIManager::Reset(); });
}

}  // namespace game
