// Car wear: the driver's cry, the rear-tyre burst, the wreck smoke, the tyre, repair and
// double-score pickups and the body repair.
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

namespace {
// Accepts an empty reference, so callers can pass effects that were not made or assigned.
void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Returns null when that wheel has no collider; callers must check.
WheelCollider* Rear(VehicleController& car, bool left) {
  return (left ? car.RearLeftWheel : car.RearRightWheel).collider.get();
}
// Copies the left wheel's two curves, changes their stiffness and gives the result to both rear
// wheels, so the right one takes over the left one's whole curve. Without a left collider neither
// wheel changes.
void SetRearStiffness(VehicleController& car, float forward, float sideways) {
  WheelCollider* rl = Rear(car, true);
  if (!rl) return;
  WheelFrictionCurve f = rl->forwardFriction, s = rl->sidewaysFriction;
  f.stiffness = forward;
  s.stiffness = sideways;
  for (bool left : {true, false})
    if (WheelCollider* wheel = Rear(car, left)) {
      wheel->forwardFriction = f;
      wheel->sidewaysFriction = s;
    }
}
}  // namespace

void MenuController::CrashedCar(float) { PlayCrashHuman(); }

void MenuController::PlayCrashHuman() {
  if (crashHumanClips.empty() || !effectAudioSource) return;  // no cries loaded: silence
  // The empty check above matters here: with no clips there would be no index to pick.
  effectAudioSource->PlayOneShot(crashHumanClips[Random::Range(0, int(crashHumanClips.size()))]);
}

// A second burst before the tyres are back replaces the effects and keeps the grip saved by the
// first, so the tyre pickup still restores the real grip.
void MenuController::BurnedTires() {
  VehicleController* car = TheManager::vehicleController.get();
  if (!car) return;
  // Clears what an earlier burst left, including effects that TireTrigger merely hid.
  for (Ref<GameObject>* made : {&rimSparkleObjectRL, &rimSparkleObjectRR, &rimOutRL, &rimOutRR})
    if (*made) Destroy(*made);
  // Must be read before burnedTires is set below, or no burst would count as the first and the
  // real grip would not be saved.
  const bool first = !burnedTires;
  for (bool left : {true, false}) {
    WheelCollider* wheel = Rear(*car, left);
    if (!wheel) continue;
    Transform& at = wheel->transform();
    // Sparks and rim ring hang on the collider's first child if it has one, otherwise on the
    // collider itself.
    Transform& mount = at.childCount() > 0 ? *at.GetChild(0) : at;
    Ref<GameObject>& sparks = left ? rimSparkleObjectRL : rimSparkleObjectRR;
    Ref<GameObject>& ring = left ? rimOutRL : rimOutRR;
    sparks = Resources::Instantiate(rimSparkleParticleObject, at.position(), Quaternion::identity,
                                    mount);
    Resources::Instantiate(tireExplodeParticle, at.position(), Quaternion::identity, at);
    ring = Resources::Instantiate(rimOuter, at.position(), at.rotation(), mount);
    if (ring) ring->transform().set_localScale(Vector3::one);
  }
  if (rimOutRL) rimOutRL->transform().set_localRotation(Quaternion::identity);
  // Entries 2 and 3 are the tyres swapped for bare rims; the size check covers cars that list
  // fewer.
  for (int k : {2, 3})
    if (k < int(TheManager::tires.size())) Set(TheManager::tires[k], false);
  TheManager::burnedTires = true;
  burnedTires = true;
  // Has to come before the grip is lowered. On a second burst the wheel already reads 0.5, and
  // saving that would make the low grip permanent.
  if (WheelCollider* rl = Rear(*car, true); rl && first) {
    defaultForwardFriction = rl->forwardFriction.stiffness;
    defaultSidewaysFriction = rl->sidewaysFriction.stiffness;
  }
  SetRearStiffness(*car, 0.5f, 0.5f);
  if (effectAudioSource && tireBlowClip) effectAudioSource->PlayOneShot(tireBlowClip);
}

void MenuController::CrashedCarFinished() {
  if (!TheManager::carObject) return;
  Transform& car = TheManager::carObject->transform();
  // Parented to the car so that it moves along, and kept in a field so that RepairCarTrigger can
  // hide it.
  crashFinishedSmoke = Resources::Instantiate(
      Resources::Load<GameObject>("Misc/EngineCrashedSmoke"), car.position(), car.rotation(), car);
}

// Undoes BurnedTires: hides the sparks and rims, shows the tyres, restores the saved grip and
// clears both flags. The pickup is used up even when the tyres are whole.
void MenuController::TireTrigger(Ref<GameObject> trigger) {
  TheManager::AlphaTweener(tireCollectedEffect);
  Set(tireCollectedEffect, true);
  Set(trigger, false);
  Set(tiresAttentionParent, false);
  // A burst and a wreck can both be pending, and the run's end is called off only when neither is
  // left. With both, this pickup leaves the coroutine running and clears burnedTires;
  // RepairCarTrigger then finds the tyres whole and stops it. The other order works the same way.
  if (!crashedCar && finishGameCo) StopCoroutine(finishGameCo);
  // Without a burst there is no saved grip to restore, so the wheels must not be touched.
  if (!burnedTires) return;
  for (const Ref<GameObject>& made : {rimSparkleObjectRL, rimSparkleObjectRR, rimOutRL, rimOutRR})
    Set(made, false);
  for (int k : {2, 3})
    if (k < int(TheManager::tires.size())) Set(TheManager::tires[k], true);
  if (VehicleController* car = TheManager::vehicleController.get())
    SetRearStiffness(*car, defaultForwardFriction, defaultSidewaysFriction);
  // The controller's flag and the shared one in TheManager are set and cleared as a pair.
  burnedTires = false;
  TheManager::burnedTires = false;
}

void MenuController::RepairCarTrigger(Ref<GameObject> trigger) {
  TheManager::AlphaTweener(repairedEffect);
  Set(repairedEffect, true);
  Set(trigger, false);
  Set(crashedWarningParent, false);
  if (crashSmoke) crashSmoke->gameObject().SetActive(false);
  // Mirror of the test in TireTrigger: burst tyres keep the end of the run pending.
  if (!burnedTires && finishGameCo) StopCoroutine(finishGameCo);
  if (!crashedCar) return;
  Set(crashFinishedSmoke, false);
  crashedCar = false;
}

void MenuController::DoubleScoreTrigger(Ref<GameObject> trigger) {
  // Doubles on each pickup, so 100 becomes 200 and then 400.
  scoreToShow *= 2;
  TheManager::AlphaTweener(doubleScoreEffect);
  Set(doubleScoreEffect, true);
  Set(trigger, false);
}

void MenuController::DisableEffects() {
  Set(doubleScoreEffect, false);
  Set(repairedEffect, false);
  Set(tireCollectedEffect, false);
}

void MenuController::RepairCar() { TheManager::RepairCarBody(); }

Routine MenuController::FinishGame() { co_await Wait(3); }

}  // namespace game
