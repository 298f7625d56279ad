/*
 * Current looks the driver up through the hub's car on every call, so it follows a change of car.
 * FixedUpdate does not reset the record, so an input holds until it is set again.
 */
#include "core/PlayerDriver.h"

#include "core/TheManager.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

PlayerDriver* PlayerDriver::Current() {
  const Ref<VehicleController>& car = TheManager::vehicleController;
  return car ? car->GetComponent<PlayerDriver>().get() : nullptr;
}

void PlayerDriver::AttachTo(GameObject& car) {
  if (!car.GetComponent<PlayerDriver>()) car.AddComponent<PlayerDriver>();
}

void PlayerDriver::FixedUpdate() {
  if (const Ref<VehicleController> car = GetComponent<VehicleController>()) car->Drive(controls);
}

}  // namespace game
