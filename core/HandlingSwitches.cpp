/*
 * Copies the hub's switches into one vehicle controller, either on a direct call or from the
 * component's physics step, which does so only while its own controller is the hub's current one.
 */
#include "core/HandlingSwitches.h"

#include "core/TheManager.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void WriteHandlingSwitches(VehicleController& vc) {
  // Must be worked out before the copies below, which make both sides equal. Downforce and the
  // nitro tank are not compared, so a change in those alone does not refresh the friction.
  const bool frictionChanged = vc.driftMode != TheManager::driftMode ||
                               vc.driftExtremeMode != TheManager::driftExtremeMode ||
                               vc.burnedTires != TheManager::burnedTires;
  vc.driftMode = TheManager::driftMode;
  vc.driftExtremeMode = TheManager::driftExtremeMode;
  vc.burnedTires = TheManager::burnedTires;
  vc.applyDownforce = !TheManager::dontApplyDownforce;
  vc.nitroCap = TheManager::maxNosTank;
  if (frictionChanged) vc.RefreshFriction();
}

void HandlingSwitches::AttachTo(GameObject& car) {
  if (!car.GetComponent<HandlingSwitches>()) car.AddComponent<HandlingSwitches>();
}

void HandlingSwitches::FixedUpdate() {
  // Only the player's car follows the hub; a copy of that car (an offer showroom's) stays as built.
  const Ref<VehicleController> vc = GetComponent<VehicleController>();
  if (vc && vc == TheManager::vehicleController) WriteHandlingSwitches(*vc);
}

}  // namespace game
