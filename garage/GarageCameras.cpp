/*
 * Turns an orbit pivot by drag, flies a free camera, and widens the field of view on narrow
 * screens. A press on the drag area reaches the pivot through Touch, which records the pointer and
 * the pivot's angles; Update then measures the drag from that start and eases the pivot toward the
 * resulting angles. PitchLimit runs before and after that step and moves the start when the tilt
 * hits a stop.
 */
#include "garage/GarageCameras.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Pointer.h"

namespace game {

namespace {
constexpr float kEase = 0.1f;  // share of the remaining turn taken each frame
constexpr float kPitchPerUnit = -30;
// A drag of 0.2 world units up lowers the pitch by 6 degrees, and 0.2 to the right adds 10 degrees
// of yaw.
constexpr float kYawPerUnit = 50;

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
}  // namespace

// ---- Orbit ----------------------------------------------------------------------------------

void CameraRotateAroundObject::Awake() {
  // Update aims at these angles even before the first drag; without them the pivot would ease away
  // to zero pitch and yaw.
  const Vector3 e = transform().eulerAngles();
  xStartedPivot = e.x;
  yStartedPivot = e.y;
}

void CameraRotateAroundObject::Touch(bool pressing) {
  if (pressing) {
    const Vector3 at = UI::Pointer::lastWorldPosition();
    xStarted = xCurrent = at.x;
    yStarted = yCurrent = at.y;
    const Vector3 e = transform().eulerAngles();
    xStartedPivot = e.x;
    yStartedPivot = e.y;
    // A press takes the pivot back from the menus. The release leaves this flag alone, so the ease
    // goes on to the last target.
    reset = false;
  }
  touched = pressing;
}

// Pitches from 50 to 357 degrees are out of bounds: snap to the nearer stop and re-base the
// vertical drag there, so dragging on holds the stop and any move back tilts back at once.
void CameraRotateAroundObject::PitchLimit() {
  // Angles below level read as just under 360 here: a pitch of -4 arrives as 356, lies past 150
  // and so goes to the bottom stop, 357.1.
  const Vector3 e = transform().eulerAngles();
  if (!(e.x > 50 && e.x < 357)) return;
  if (e.x > 150) xStop = kBottomStop;
  if (e.x < 150) xStop = kTopStop;
  transform().set_eulerAngles(Vector3(xStop, e.y, e.z));
  yStarted = yCurrent;
  xStartedPivot = transform().eulerAngles().x;
}

void CameraRotateAroundObject::Update() {
  if (reset || !(Shown(b) || Shown(bi))) return;
  if (touched) {
    const Vector3 at = UI::Pointer::lastWorldPosition();
    xCurrent = at.x;
    yCurrent = at.y;
  }
  PitchLimit();
  xDifference = xCurrent - xStarted;
  yDifference = yCurrent - yStarted;
  rotateTo.x = xStartedPivot + yDifference * kPitchPerUnit;
  rotateTo.y = yStartedPivot + xDifference * kYawPerUnit;
  transform().set_rotation(
      Quaternion::Lerp(transform().rotation(), Quaternion::Euler(rotateTo), kEase));
  PitchLimit();
}

void CameraRotateAroundObject::Fields(FieldVisitor& v) {
  Field(v, "xStop", xStop);
  Field(v, "rotateTo", rotateTo);
  Field(v, "b", b);
  Field(v, "bi", bi);
  Field(v, "reset", reset);
}

void CameraRotateButton::OnPress(bool pressing) {
  if (pivot) pivot->Touch(pressing);
}

// ---- Free fly -------------------------------------------------------------------------------

void Camera_Flyby::Awake() { Cursor::set_lockState(CursorLockMode::Locked); }

void Camera_Flyby::Update() {
  const float dt = Time::deltaTime();
  rotationX += Input::GetAxis("Mouse X") * cameraSensitivity * dt;
  rotationY += Input::GetAxis("Mouse Y") * cameraSensitivity * dt;
  rotationY = std::clamp(rotationY, -90.0f, 90.0f);
  // The yaw multiplies from the left, so the pitch turns about the already turned sideways axis
  // and the horizon stays level.
  transform().set_localRotation(Quaternion::AngleAxis(rotationX, Vector3::up) *
                                Quaternion::AngleAxis(rotationY, Vector3::left));

  float speed = normalMoveSpeed;
  if (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift))
    speed *= fastMoveFactor;
  else if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl))
    speed *= slowMoveFactor;
  Vector3 at = transform().position();
  at += transform().forward() * speed * Input::GetAxis("Vertical") * dt;
  at += transform().right() * speed * Input::GetAxis("Horizontal") * dt;
  if (Input::GetKey(KeyCode::E)) at += transform().up() * climbSpeed * dt;
  if (Input::GetKey(KeyCode::Q)) at -= transform().up() * climbSpeed * dt;
  transform().set_position(at);
}

void Camera_Flyby::Fields(FieldVisitor& v) {
  Field(v, "cameraSensitivity", cameraSensitivity);
  Field(v, "climbSpeed", climbSpeed);
  Field(v, "normalMoveSpeed", normalMoveSpeed);
  Field(v, "slowMoveFactor", slowMoveFactor);
  Field(v, "fastMoveFactor", fastMoveFactor);
}

// ---- Width on narrow screens ----------------------------------------------------------------

float WidthKeepingCamera::FieldOfViewFor(float fieldOfView, float reference, float aspect) {
  // The negated test also catches a zero, negative or NaN aspect before the division.
  if (!(aspect > 0) || aspect >= reference) return fieldOfView;
  constexpr float kRadians = 3.14159265f / 180;
  // The visible width goes with the tangent of the half angle times the aspect, so the tangent
  // grows as the aspect shrinks: 60 degrees at 16:9 becomes about 75.2 on a 4:3 screen.
  const float halfHeight = std::tan(fieldOfView * 0.5f * kRadians) * reference / aspect;
  return 2 * std::atan(halfHeight) / kRadians;
}

void WidthKeepingCamera::Awake() {
  if (Ref<Camera> camera = GetComponent<Camera>()) baseFieldOfView_ = camera->fieldOfView;
}

void WidthKeepingCamera::LateUpdate() {
  Ref<Camera> camera = GetComponent<Camera>();
  if (!camera || baseFieldOfView_ <= 0) return;
  // Worked out from the angle stored in Awake, not the camera's current one, so the widening does
  // not build up frame after frame.
  camera->fieldOfView = FieldOfViewFor(baseFieldOfView_, referenceAspect, camera->aspect());
}

}  // namespace game
