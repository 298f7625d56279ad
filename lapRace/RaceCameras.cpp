/*
 * Moves and aims the race's cameras from a target Transform, in per-frame or physics-step
 * callbacks that do nothing while the target is unset. The intro camera flies towards the grid,
 * calls IniciaStartGird on its UiManager and switches itself off. The chase and aerial views place
 * themselves at an offset from the target, swing round it by an angle kept with WrapAngle and then
 * look at it, in that order. The minimap and mirror cameras copy their target's pose and recolour
 * a material as they go on and off.
 */
#include "lapRace/RaceCameras.h"

#include <cmath>

#include "lapRace/UiManager.h"
#include "platform/app/Log.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"

namespace game {

namespace {
constexpr const char* kColor = "_Color";

void Follow(Transform& mover, const Transform& target) {
  mover.SetPositionAndRotation(target.position(), target.rotation());
}
}  // namespace

// 360 itself stays 360, 370 gives 10 and -15 gives 345, but 800 gives only 440, so callers must
// stay within one turn of the range.
float WrapAngle(float angle) {
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;
  return angle;
}

// ---- Start grid -----------------------------------------------------------------------------

void StartingGridDollyCam::Awake() {
  // OnEnable puts this pose back, so each time the object is switched on the flight starts again
  // from here.
  resetPosition = transform().position();
  resetRotation = transform().rotation();
}

void StartingGridDollyCam::OnEnable() {
  transform().SetPositionAndRotation(resetPosition, resetRotation);
}

void StartingGridDollyCam::LateUpdate() {
  if (!target) return;
  const Vector3 goal = target->position() + target->TransformDirection(targetOffSet);
  const Vector3 delta = goal - transform().position();
  const float dist = delta.magnitude();
  // The step is capped at the remaining distance, so a long frame cannot carry the camera past the
  // goal; at speed 4 a frame of 0.02 s moves it 0.08. At distance 0 there is no direction to move
  // in.
  if (dist > 0)
    transform().set_position(transform().position() +
                             delta.normalized() * std::min(dist, speed * Time::deltaTime()));
  // The flag latches: once the camera has come close enough it keeps facing the target for the
  // rest of the flight.
  if (dist < lookDistance) lookAtTarget = true;
  if (lookAtTarget) transform().LookAt(target->position());
  // The distance is the one from before this frame's move. Switching the object off stops these
  // updates, so the UiManager is told once per flight.
  if (dist < stopDistance) {
    if (camManager) camManager->IniciaStartGird();
    gameObject().SetActive(false);
  }
}

void StartingGridDollyCam::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "camManager", camManager);
  Field(v, "speed", speed);
  Field(v, "stopDistance", stopDistance);
  Field(v, "lookDistance", lookDistance);
  Field(v, "lookAtTarget", lookAtTarget);
  Field(v, "targetOffSet", targetOffSet);
}

// ---- Static ---------------------------------------------------------------------------------

void StaticCam::LateUpdate() {
  if (!target || !TrackTarget) return;
  // A camera exactly on its target has no direction to look in, so it keeps its rotation.
  if ((target->position() - transform().position()).sqrMagnitude() == 0) return;
  transform().LookAt(target->position());
}

void StaticCam::Fields(FieldVisitor& v) {
  Field(v, "TrackTarget", TrackTarget);
  Field(v, "target", target);
}

// ---- Driver ---------------------------------------------------------------------------------

void DriverCam::Start() {
  if (!_target) return;
  _cam = GetComponent<Camera>();
  transform().set_position(_target->position());
  if (_cam) _defaultFOV = _cam->fieldOfView;
}

void DriverCam::FixedUpdate() {
  if (!_target) return;
  // Turns a fraction of the remaining way each step: with damping 15, sensitivity 1 and a step of
  // 0.02 s that is 0.3 of it, so the view trails the car's rotation a little.
  transform().set_rotation(
      Quaternion::Slerp(transform().rotation(), _target->rotation(),
                        _rotationalDamping * _virtualSensitivy * Time::fixedDeltaTime()));
  if (!_cam) return;
  // The view widens by one degree per unit of speed up to kMaxFov: a default of 40 gives 48 at
  // speed 8 and stays at 50 from speed 10 on.
  const float fov = _defaultFOV + (_car ? _car->CurrentSpeed() : 0);
  _cam->fieldOfView = fov > kMaxFov ? kMaxFov : fov;
}

void DriverCam::LateUpdate() {
  // Position is copied without smoothing, unlike rotation, so the eye point does not lag behind
  // the moving car.
  if (_target) transform().set_position(_target->position());
}

void DriverCam::Fields(FieldVisitor& v) {
  Field(v, "_car", _car);
  Field(v, "_target", _target);
  Field(v, "_rotationalDamping", _rotationalDamping);
  Field(v, "_virtualSensitivy", _virtualSensitivy);
  Field(v, "_cam", _cam);
}

// ---- Chase ----------------------------------------------------------------------------------

Vector3 ChaseCam::OffsetBehind() const { return Target->TransformDirection({0, Height, -Offset}); }

void ChaseCam::Start() {
  _orbitAngle = 0;
  if (Target)
    _prevOffsetVector = OffsetBehind();
  else
    Log::Error("Chase Camera Error: A Target Game Object must be assigned.");
}

void ChaseCam::FixedUpdate() {
  if (!Target) return;
  const float dt = Time::fixedDeltaTime();
  // Uses the swing speed found in the previous step, then the damping pulls the angle back to 0. A
  // wrapped 355 returns through 360, the short way, because SmoothDampAngle works on the shortest
  // difference.
  _orbitAngle += _orbitSpeed * dt;
  _orbitAngle = WrapAngle(
      Mathf::SmoothDampAngle(_orbitAngle, 0, _dampVelocity, ResetSpeed, Mathf::Infinity, dt));
  const Vector3 offset = OffsetBehind();
  transform().set_position(Target->position() + offset);
  // The angle between the two offsets has no sign, so the cross product's y supplies it. The
  // result swings the camera back towards where it was before the target turned: a turn of 1
  // degree at Sensitivity 45 gives 45 degrees per second, or 0.9 degrees in a step of 0.02 s.
  const Vector3 cross = Vector3::Cross(offset, _prevOffsetVector);
  const float turn = Vector3::Angle(offset, _prevOffsetVector);
  const float signedAngle = turn == 0 ? 0 : (cross.y < 0 ? -turn : turn);
  _orbitSpeed = signedAngle * Sensitivity;
  transform().RotateAround(Target->position(), Vector3::up, _orbitAngle);
  transform().LookAt(Target->position() + TargetLookOffset);
  // Stores the offset without the orbit swing, so the next step measures the target's own turn and
  // not the camera's.
  _prevOffsetVector = offset;
}

void ChaseCam::Fields(FieldVisitor& v) {
  Field(v, "Offset", Offset);
  Field(v, "Height", Height);
  Field(v, "Sensitivity", Sensitivity);
  Field(v, "ResetSpeed", ResetSpeed);
  Field(v, "TargetLookOffset", TargetLookOffset);
  Field(v, "Target", Target);
}

// ---- Aerial ---------------------------------------------------------------------------------

void ArielCam::Start() {
  if (!_transform) _transform = Ref<Transform>(&transform());
  if (!Target) Log::Error("Ariel Cam Error: A Target Game Object must be assigned.");
  _orbitAngle = InitialAngle;
}

void ArielCam::LateUpdate() {
  if (!Target || !_transform) return;
  _orbitAngle = WrapAngle(_orbitAngle + OrbitSpeed * Time::deltaTime());
  // Starts from the plain offset each frame and applies the whole angle, so rounding errors do not
  // build up in the position.
  _transform->set_position(Target->position() + Offset);
  _transform->RotateAround(Target->position(), Vector3::up, _orbitAngle);
  _transform->LookAt(Target->position());
}

void ArielCam::Fields(FieldVisitor& v) {
  Field(v, "Offset", Offset);
  Field(v, "InitialAngle", InitialAngle);
  Field(v, "OrbitSpeed", OrbitSpeed);
  Field(v, "Target", Target);
  Field(v, "_transform", _transform);
}

// ---- Minimap and mirror ---------------------------------------------------------------------

void GpsCam::OnEnable() {
  if (MiniMapMaterial) MiniMapMaterial->SetColor(kColor, MiniMapOnColor);
}

void GpsCam::OnDisable() {
  if (MiniMapMaterial) MiniMapMaterial->SetColor(kColor, MiniMapOffColor);
}

void GpsCam::Update() {
  if (!mapTarget) return;
  Follow(transform_ ? *transform_ : transform(), *mapTarget);
}

void GpsCam::Fields(FieldVisitor& v) {
  Field(v, "MiniMapMaterial", MiniMapMaterial);
  Field(v, "MiniMapOffColor", MiniMapOffColor);
  Field(v, "MiniMapOnColor", MiniMapOnColor);
  // The name given to content has no trailing underscore, unlike the member.
  Field(v, "transform", transform_);
  Field(v, "mapTarget", mapTarget);
}

void MirrorCam::OnEnable() {
  if (RearViewMaterial) RearViewMaterial->SetColor(kColor, RearViewOnColor);
}

// The last picture stays in the mirror's texture, so it is drawn once more in the off colour.
void MirrorCam::OnDisable() {
  if (!RearViewMaterial) return;
  RearViewMaterial->SetColor(kColor, RearViewOffColor);
  if (camera && camera->isActiveAndEnabled()) camera->Render();
}

void MirrorCam::Update() {
  if (mirrorTarget) Follow(transform(), *mirrorTarget);
}

void MirrorCam::Fields(FieldVisitor& v) {
  Field(v, "RearViewMaterial", RearViewMaterial);
  Field(v, "RearViewOffColor", RearViewOffColor);
  Field(v, "RearViewOnColor", RearViewOnColor);
  Field(v, "mirrorTarget", mirrorTarget);
}

}  // namespace game
