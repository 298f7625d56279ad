#include "driving/DrivingComponents.h"

#include "core/CarSpawnHooks.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "platform/content/ComponentRegistry.h"

namespace game {

void RegisterDrivingComponents() {
  REGISTER_COMPONENT(CarCollision);
  CarSpawnHooks::carRegistered = [](GameObject& car) {
    TheManager::carCollision = car.GetComponent<CarCollision>();
  };
}

}  // namespace game
