/*
 * Filters a car's physics contacts down to drift-ending crashes. Judge tests the game state, the
 * object hit and the time since the last report, then lets Measure turn the impulse into a speed
 * change. Measure keeps no state, while Judge shares reportedAt_ between the enter and stay
 * callbacks.
 */
#include "driving/CarCrashReport.h"

#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"

namespace game {

CarCrashReport::Hit CarCrashReport::Measure(const Collision& collision, float mass) {
  Vector3 normal;
  for (const ContactPoint& contact : collision.contacts) normal = normal + contact.normal;
  // Opposed normals that cancel out leave no direction to normalise, so they count as no hit.
  if (collision.contacts.empty() || normal.sqrMagnitude() < 1e-8f || mass <= 0) return {};
  normal = normal.normalized();  // from the other side towards the car
  // An impulse of 7200 along the normal on a mass of 1200 gives 6, above the limit of 5.
  return {Vector3::Dot(collision.impulse, normal) / mass, normal.y >= kGroundNormalUp};
}

void CarCrashReport::Judge(const Collision& collision) {
  MenuController* menu = MenuController::Instance.get();
  if (!menu || !menu->driftEventMode || !TheManager::driftExtremeMode || !menu->driftActivated)
    return;
  if (TheManager::carObject.get() != &gameObject()) return;  // the player's car only
  if (Time::time() - reportedAt_ < kOneCrash) return;
  if (collision.gameObject && collision.gameObject->CompareTag("destructibleProp")) return;
  const Ref<RigidBody> body = GetComponent<RigidBody>();
  if (!body) return;
  const Hit hit = Measure(collision, body->mass);
  if (hit.ground || hit.speedChange < kCrashSpeedChange) return;
  reportedAt_ = Time::time();
  menu->CollidedCar();
}

}  // namespace game
