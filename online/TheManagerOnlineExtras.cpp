// The small operations of a car's online component: nothing in the game calls them, scene data
// may; each acts on this car only.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "online/TheManagerOnline.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// The five tweeners forward to static functions of TheManager and read no state of this component,
// so the object passed in decides what is affected.
void TheManagerOnline::AlphaTweener(const Ref<GameObject>& objectToTween) {
  TheManager::AlphaTweener(objectToTween);
}
void TheManagerOnline::PositionTweener(const Ref<GameObject>& objectToTween) {
  TheManager::PositionTweener(objectToTween);
}
void TheManagerOnline::ScaleTweener(const Ref<GameObject>& objectToTween) {
  TheManager::ScaleTweener(objectToTween);
}
void TheManagerOnline::RotationTweener(const Ref<GameObject>& objectToTween) {
  TheManager::RotationTweener(objectToTween);
}
void TheManagerOnline::ColorTweener(const Ref<GameObject>& objectToTween) {
  TheManager::ColorTweener(objectToTween);
}

// Sets the amount to the full tank instead of adding to it, so repeated calls cannot overfill;
// without a vehicle controller nothing happens.
void TheManagerOnline::RefillNOSTank() {
  if (vehicleController) vehicleController->nitroAmount = maxNosTank;
}

void TheManagerOnline::RepairCarBody() {
  if (vehicleController) vehicleController->repairNow = true;
}

void TheManagerOnline::EnableCarSounds(bool enabledSources) {
  for (const Ref<AudioSource>& source : gameObject().GetComponentsInChildren<AudioSource>(true))
    source->set_enabled(enabledSources);
}

// The text is stored unchecked under one key for the whole game, unlike the values below, whose
// keys are built from the car id.
void TheManagerOnline::SetControllerType(const std::string& controllerType) {
  Saved::Set(keys::ControllerType, controllerType);
}

std::string TheManagerOnline::defaultDrivelineTransmission() const {
  // The limits belong to the higher group: level 1 gives FWD, 2 and 9 give RWD, 10 gives AWD.
  if (_currentTransmissionLevel < 2) return "FWD";
  return _currentTransmissionLevel < 10 ? "RWD" : "AWD";
}

float TheManagerOnline::currentCarPointMultiplier() const {
  return Saved::Get(keys::car::CurrentCarPointMultiplier.For(_carID));
}

float TheManagerOnline::currentCarAttraction() const {
  return Saved::Get(keys::car::CurrentCarAttraction.For(_carID));
}

// Attraction acts as a percentage bonus: a multiplier of 1.5 with attraction 20 gives 1.5 * 120 /
// 100 = 1.8, and attraction 0 leaves the multiplier unchanged.
float TheManagerOnline::currentLevelPointMultiplier() const {
  return currentCarPointMultiplier() * (currentCarAttraction() + 100) / 100;
}

}  // namespace game
