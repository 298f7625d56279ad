#pragma once
// The chase camera of a car. In third person it hangs `distance` behind and `height` above the
// car, turning and rising after it with damping, looking at a point heightOffset above it, and
// widening its field of view with speed. In first person the game parents it to a mount and it
// leaves itself alone; ChangeCamera(ThirdPerson) takes it back to the chase.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/text/EnumNames.h"

namespace platform {

class Transform;
class GameObject;

enum class CameraMode { ThirdPerson, FirstPerson };

class FollowCamera final : public Behaviour {
  COMPONENT(FollowCamera)
 public:
  Ref<Transform> playerCar;  // what it follows
  float distance = 6;
  float height = 2;
  float heightOffset = 1;
  float heightDamping = 2;
  float rotationDamping = 3;
  float minimumFOV = 55;
  float maximumFOV = 70;
  float fovAtSpeed = 150;  // km/h at which the view is widest
  CameraMode cameraMode = CameraMode::ThirdPerson;
  bool isGrounded = true;        // the game tells it; in the air it stops turning after the car
  Ref<Behaviour> shakeTween;     // the camera-shake tween, switched by SetShake
  Ref<GameObject> cameraObject;  // the camera itself, a child at rest

  void Fields(FieldVisitor& v) override;

  float fieldOfView() const { return fov_; }
  void SetShake(bool on);
  // Third person: back under no parent, the camera back home in the rig and at rest, placed
  // behind the car at once.
  void ChangeCamera(CameraMode mode);
  // Turns the chase to this heading (degrees about the vertical) at once: the camera hangs
  // behind the car as seen along it, and swings back behind the car at its damping as the clock
  // runs (while the clock is stopped it stays).
  void TurnTo(float yawDegrees);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Follow(float dt, bool snap);
  float yaw_ = 0, height_ = 0, fov_ = 55;
  Ref<Transform> cameraHome_;  // where the camera hangs in the rig (a first-person view moves it)
};

}  // namespace platform

ENUM_NAMES(platform::CameraMode, {platform::CameraMode::ThirdPerson, "ThirdPerson"},
           {platform::CameraMode::FirstPerson, "FirstPerson"})
