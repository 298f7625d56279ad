#pragma once
// The component on every car that tracks its four wheels' ground contact (take-off, landing) and
// dispatches its trigger contacts by the other object's tag to the city's controller.
#include <vector>

#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class VehicleController;
}

namespace game {

class MenuController;

class CarCollision : public Behaviour {
  COMPONENT(CarCollision)

 public:
  static constexpr float kBoostFovWidening = 7;  // degrees, while inside a speed booster

  Ref<MenuController> menuController;  // set when it starts, and by the city's StartCall
  Ref<VehicleController> vehicleController;
  bool grounded = false;           // all four wheels on the ground
  bool firstTimeGrounded = false;  // it has stood on four wheels since it was built
  bool touched = false;            // it hit something while airborne: the jump is spoilt
  bool resetingCar = false;
  bool restartingCar = false;
  Ref<GameObject> waterParticleObj;
  Ref<GameObject> boosterObject;
  Ref<GameObject> pointBoxRigidbody, antiBoxRigidbody;

  void Fields(FieldVisitor& v) override { Field(v, "waterParticleObj", waterParticleObj); }
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // Offline the player's car; online a car with no computer driver that is the player's own.
  bool IsLocalHuman() const;
  // The point nearest to `from`; a later point must be strictly nearer to win. Null for none.
  static Ref<Transform> NearestStrictly(const std::vector<Ref<Transform>>& points,
                                        const Vector3& from);

 private:
  void EnterSpeedBoost();
  void LeaveSpeedBoost();
  void EnterRestartZone(GameObject& zone);
  // A street-show box: its broken copy flies off, the car is pushed back, the score moves.
  void SmashBox(GameObject& box, bool scores);
  void Explode(GameObject& charge, float force);
  bool boostWidened_ = false;  // the follow camera's view is widened once, however often entered
};

}  // namespace game
