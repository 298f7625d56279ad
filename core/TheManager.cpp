/*
 * Implements the hub's small operations on shared static state: the current car's controller and
 * object, the game clock, the advert clock and the event parent. Settings go through Saved, while
 * car operations act on whatever vehicleController and carObject hold at that moment and do
 * nothing, or return 0, when those are null.
 */
#include "core/TheManager.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void TheManager::RefillNOSTank() {
  if (vehicleController) vehicleController->nitroAmount = maxNosTank;
}

void TheManager::RepairCarBody() {
  if (vehicleController) vehicleController->repairNow = true;
}

int TheManager::currentGraphicsLevel() { return Saved::Get(keys::CurrentGraphicsLevel); }

int TheManager::currentGearShiftingType() { return Saved::Get(keys::CurrentGearShiftingType); }

float TheManager::stockCarViewDistance() {
  if (!carObject) return 0;
  // The component is looked up on each call, so the result follows a change of carObject; a car
  // without it also gives 0.
  const auto stock = carObject->GetComponent<StockCarProperties>();
  return stock ? stock->stockCarViewDistance : 0;
}

float TheManager::carViewDistanceMultiplier() {
  return Saved::Has(keys::CarViewDistanceMultiplier) ? Saved::Get(keys::CarViewDistanceMultiplier)
                                                     : 1.0f;
}

void TheManager::EnableCarSounds(bool enabledSources) {
  if (!carObject) return;
  for (const Ref<AudioSource>& source : carObject->GetComponentsInChildren<AudioSource>())
    source->set_enabled(enabledSources);
}

void TheManager::UpdateGameHour(float timeMinutes) {
  // Minutes become a fraction of an hour: 23.5 plus 45 minutes makes 24.25, which wraps to 0.25.
  theGameHour += timeMinutes / 60;
  if (theGameHour >= 24) theGameHour -= 24;
}

// The clock starts at -1800, so the offer is open as soon as game time passes 0, without a first
// wait.
bool TheManager::shouldRewardedVideoEnabled() { return Time::time() - lastWatchedRewarded > 1800; }

void TheManager::EventParentInstantiate() {
  currentEventParent = Resources::Instantiate(Resources::Load<GameObject>("Events/EventsParent"),
                                              Vector3::zero, Quaternion::identity);
}

void TheManager::SetControllerType(const std::string& controllerType) {
  Saved::Set(keys::ControllerType, controllerType);
}

}  // namespace game
