/*
 * Drives the chase view from one routine, Follow, which uses the kept yaw, height and field of
 * view. Start and ChangeCamera snap these to the car, LateUpdate eases them by the frame time, and
 * TurnTo overrides the yaw alone. Awake records the camera's parent so that a return from first
 * person can restore it.
 */
#include "platform/vehicle/FollowCamera.h"

#include <cmath>

#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/Easing.h"

namespace platform {
namespace {

constexpr float kFovRate = 2;  // per second

}  // namespace

void FollowCamera::Fields(FieldVisitor& v) {
  Field(v, "playerCar", playerCar);
  Field(v, "distance", distance);
  Field(v, "height", height);
  Field(v, "heightOffset", heightOffset);
  Field(v, "heightDamping", heightDamping);
  Field(v, "rotationDamping", rotationDamping);
  Field(v, "minimumFOV", minimumFOV);
  Field(v, "maximumFOV", maximumFOV);
  Field(v, "fovAtSpeed", fovAtSpeed);
  Field(v, "cameraMode", cameraMode);
  Field(v, "shakeTween", shakeTween);
  Field(v, "cameraObject", cameraObject);
}

void FollowCamera::SetShake(bool on) {
  if (Behaviour* tween = shakeTween.get()) tween->set_enabled(on);
}

void FollowCamera::ChangeCamera(CameraMode mode) {
  cameraMode = mode;
  // Entering first person only records the mode, which stops LateUpdate from following; the caller
  // does the parenting.
  if (mode != CameraMode::ThirdPerson) return;
  transform().SetParent(nullptr);
  if (GameObject* cam = cameraObject.get()) {
    // Without a recorded home the camera goes directly under this rig. Clearing its local position
    // and rotation then drops any offset left from the mount.
    cam->transform().SetParent(cameraHome_ ? cameraHome_.get() : &transform(), false);
    cam->transform().set_localPosition({});
    cam->transform().set_localRotation(Quaternion::identity);
  }
  Follow(0, true);
}

void FollowCamera::TurnTo(float yawDegrees) {
  yaw_ = yawDegrees;
  // Zero time makes every follow share 1 - exp(0) = 0, so the new yaw is used in full while height
  // and field of view hold still.
  Follow(0, false);
}

void FollowCamera::Awake() {
  if (GameObject* cam = cameraObject.get()) cameraHome_ = cam->transform().parent();
}

void FollowCamera::Start() { Follow(0, true); }

void FollowCamera::LateUpdate() {
  if (cameraMode == CameraMode::ThirdPerson) Follow(Time::deltaTime(), false);
}

void FollowCamera::Follow(float dt, bool snap) {
  Transform* car = playerCar.get();
  if (!car) return;
  const Vector3 target = car->position();
  const Vector3 f = car->forward();
  // Heading on the ground plane, with z forward as zero: a forward of (1, 0, 0) gives 90 degrees.
  const float carYaw = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  if (snap) {
    yaw_ = carYaw;
    height_ = target.y + height;
  } else {
    // LerpAngle takes the short way round, so 350 to 10 turns by 20. At rate 3 a 0.1 second frame
    // covers about 26 percent of the gap. Height below keeps following even in the air.
    if (isGrounded) yaw_ = Mathf::LerpAngle(yaw_, carYaw, FollowShare(rotationDamping, dt));
    height_ = Mathf::Lerp(height_, target.y + height, FollowShare(heightDamping, dt));
  }
  Vector3 place = target - Quaternion::Euler(0, yaw_, 0) * Vector3::forward * distance;
  // Replaces the car's height with the damped one, so distance is measured horizontally.
  place.y = height_;
  transform().set_position(place);
  transform().LookAt(target + Vector3::up * heightOffset);

  Ref<RigidBody> body = car->GetComponentInParent<RigidBody>();
  const float kmh = body ? body->velocity().magnitude() * 3.6f : 0;
  // Speed is converted from metres per second to km/h. With the defaults, 75 km/h is halfway and
  // gives 62.5 degrees; the floor of 1 avoids dividing by zero.
  const float wanted = Mathf::Lerp(minimumFOV, maximumFOV, kmh / std::max(fovAtSpeed, 1.0f));
  fov_ = snap ? wanted : Mathf::Lerp(fov_, wanted, FollowShare(kFovRate, dt));
  if (GameObject* view = cameraObject.get())
    if (Ref<Camera> camera = view->GetComponent<Camera>()) camera->fieldOfView = fov_;
}

}  // namespace platform
