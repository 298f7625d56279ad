#pragma once
// The driver of a computer car in an online room, on the master that created it. It picks the
// path of the room's event (the nearest free-roam path, or the event course's path), runs a cart
// along its own copy of that path as a carrot, steers towards the cart with a small random
// sideways offset, sets the speed limits of its event kind and, at the path's end, reports the
// finish (2 s later) and stops the car (9 s later). The vehicle package's AI driver on the same
// car works throttle and brakes and hands the car this steering; a car jammed nose first against
// a wall backs off it and drives on. Other clients see the car through its stream.
#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {
class RigidBody;
class SplineCart;
class Transform;
class VehicleAI;
class VehicleController;
}  // namespace platform

namespace game {

class PlayerSerializer;
class TheManagerOnline;

enum class GameEvents : int { FreeRoam = 0, TimeTrial = 1, Drift = 2, Drag = 3 };

class AIController : public Behaviour {
  COMPONENT(AIController)
  DECLARE_METHODS()

 public:
  // The cart waits while its car is this far behind (or farther).
  static constexpr float kCartLead = 30;
  // A car that stands this long against something close ahead while it should drive is jammed
  // (nose into a wall it swerved towards); it then backs off for kBackOffSeconds.
  static constexpr float kJammedSeconds = 1, kBackOffSeconds = 1.5f;
  // The most a drag car steers to pass a car ahead.
  static constexpr float kDragPassSteer = 0.2f;
  // Cart speeds along the path, units per second, while the car keeps up.
  static constexpr float kFreeRoamCartSpeed = 40, kDriftCartSpeed = 60, kDragCartSpeed = 90;

  Ref<PlayerSerializer> _playerSerializer;
  Ref<VehicleController> vehicleController;
  Ref<VehicleAI> aiVehicleController;
  Ref<Transform> _target;      // the chosen path's object
  Ref<Transform> _tempTarget;  // the cart on this bot's own copy of the path
  Ref<SplineCart> _dollyCart;
  float AI_LEVEL = 0;    // skill, 70 to 99
  float temp_Range = 0;  // sideways offset of the aim point
  bool started = false;
  bool complete = false;
  bool onceComplete = true;  // the end has not been handled yet
  GameEvents _GameEvents = GameEvents::FreeRoam;
  float maxSpeed = 0;  // drag: the car's top speed
  int Rand_Speed = 0;  // drag: the AI driver's maximum speed
  float jammedFor = 0;   // seconds standing against something while it should drive
  float backingOff = 0;  // seconds of backing off left

  // The unsigned angle from a to b in degrees, signed by dot(n, a x b); a zero dot counts as
  // positive.
  static float SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n);
  // The steering input towards `to` for a car facing `forward`: positive to the right, full at
  // one radian.
  static float SteerTowards(const Vector3& forward, const Vector3& to);

  void WaitStart();
  void ChooseMode();
  void FreeRoamMode();
  void TimeTrialMode();
  void DriftMode();
  void DragMode();
  void RandomRanger();
  void GameFinishedOnline();
  void CompleteWaitPlayer();
  void StopAI();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  // Makes this bot's own copy of `path` with its cart; false when the path has none.
  bool FollowCopyOf(const Ref<Transform>& path);
  void CoursePath(const Ref<GameObject>& courseParent, const char* kind);
  void Drive();
  // Counts a jam and backs the car off it; true while it backs off (the AI driver off).
  bool BackOffWhenJammed();
  void Finish();
  bool PathFinished() const;
  // Cart speed `speed` while the car is within kCartLead of it, else 0.
  void CartSpeedNear(float speed);
  // The AI driver's avoidance value while it avoids, else the aim at the offset cart.
  float EventSteering() const;
  void Steer(float steer, bool intoRecord);
  float recordSteer_ = 0;  // the steering the stream record carries
};

}  // namespace game
