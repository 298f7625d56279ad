#include "online/OnlineCarManager.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void OnlineCarManager::Awake() { Instance = Ref<OnlineCarManager>(this); }

void OnlineCarManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

bool OnlineCarManager::AddCar(const std::string& userId, Transform& carTransform,
                              const platform::rooms::Table& userProperties) {
  GameObject& car = carTransform.gameObject();
  if (_carList.size() > 3) {
    // Switched off now and destroyed at the end of the frame: the caller may be on the car.
    car.SetActive(false);
    World::Destroy(&car);
    return false;
  }
  const bool bot = AmIBot(userId);
  car.set_name("Car-" + std::to_string(_carList.size()) + (bot ? "-BOT" : ""));
  _carList.push_back({bot, userId, Ref<Transform>(carTransform), userProperties});
  return true;
}

bool OnlineCarManager::AmIBot(const std::string& userID) const {
  for (const Cars& car : _carList)
    if (car.userId == userID) return true;
  return false;
}

void OnlineCarManager::GasInput(float input, bool pressed) {
  if (mySerializer) mySerializer->GasInput(input, pressed);
}

void OnlineCarManager::SteerInput(float steerInput) {
  if (mySerializer) mySerializer->SteerInput(steerInput);
}

void OnlineCarManager::BrakeInput(bool pressing) {
  if (mySerializer) mySerializer->BrakeInput(pressing);
}

void OnlineCarManager::HandBrakeInput(bool pressing) {
  if (mySerializer) mySerializer->HandBrakeInput(pressing);
}

void OnlineCarManager::NOSInput(bool pressing, float extraNos) {
  if (mySerializer) mySerializer->NOSInput(pressing, extraNos);
}

void OnlineCarManager::RigidIskinematicFinal() {
  for (const Cars& car : _carList) {
    if (!car.carTransform) continue;  // left the room or destroyed
    GameObject& object = car.carTransform->gameObject();
    if (const Ref<RigidBody> body = object.GetComponent<RigidBody>()) body->isKinematic = false;
    if (const Ref<VehicleController> controller = object.GetComponent<VehicleController>())
      controller->canControl = true;
  }
}

}  // namespace game
