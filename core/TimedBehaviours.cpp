/*
 * Holds the per-frame spin, the physics-step spin and the delayed removal of scene objects. Each
 * component's Fields names its members for a visitor, and its engine callback then uses those
 * values.
 */
#include "core/RigidbodyRotator.h"
#include "core/RotateObject.h"
#include "core/TimedDestroyer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace game {

void RotateObject::Fields(FieldVisitor& v) {
  Field(v, "rot_speed_x", rot_speed_x);
  Field(v, "rot_speed_y", rot_speed_y);
  Field(v, "rot_speed_z", rot_speed_z);
  Field(v, "local", local);
  Field(v, "useUnscaledTime", useUnscaledTime);
}

void RotateObject::LateUpdate() {
  const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  transform().Rotate(Vector3(rot_speed_x, rot_speed_y, rot_speed_z) * dt,
                     local ? Space::Self : Space::World);
}

void RigidbodyRotator::Fields(FieldVisitor& v) {
  Field(v, "rb", rb);
  Field(v, "velocity", velocity);
  Field(v, "dr", dr);
}

void RigidbodyRotator::FixedUpdate() {
  // Overwritten on each physics step, so a value loaded into dr has no effect. A velocity
  // component of 100 with a 0.02 s step turns by 1.4.
  dr = Quaternion::Euler(velocity * 0.7f * Time::fixedDeltaTime());
  if (rb) rb->MoveRotation(rb->rotation() * dr);
}

void TimedDestroyer::Fields(FieldVisitor& v) { Field(v, "time", time); }

// The delay is read once here; changing time later does not move the removal.
void TimedDestroyer::Awake() { World::Destroy(&gameObject(), time); }

}  // namespace game
