/*
 * Simulates a race car on four wheel colliders, from throttle and gears to tyre grip, drag and
 * gauges. A driver calls GetInput each physics step, which stores the controls, steers the front
 * wheels and updates the visible parts. FixedUpdate then turns the stored throttle into motor and
 * brake torque, and afterwards reads engine speed and slip and picks the gear for the next step.
 * Start must have filled the wheel arrays first, since the rest works by wheel index. While _start
 * is false the car gets no drive, only rolling resistance and moving needles.
 */
#include "lapRace/CarEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"

namespace game {

namespace {
constexpr float kAirDensity = 1.2041f;
constexpr float kGravity = 9.81f;
constexpr float kSteerLimit = 30;  // above this the speed-sensitive turn gives the full lock
constexpr float kHandbrakeTorque = 10000;
constexpr float kWheelMass = 150;
constexpr float kWheelDamping = 1.25f;

// Zero counts as positive, so a released throttle agrees with forward travel and opposes backward
// travel.
float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }

void SetCurve(WheelFrictionCurve& c, float exSlip, float exValue, float asSlip, float asValue,
              float stiffness) {
  c = WheelFrictionCurve{exSlip, exValue, asSlip, asValue, stiffness};
}

// Relies on the array order set in Start: 0 and 1 are the front wheels, 2 and 3 the rear.
bool IsFrontWheel(int i) { return i < 2; }

float WheelRpm(const Ref<WheelCollider>& wheel) { return wheel ? wheel->rpm() : 0; }

// A fresh record per read: a wheel off the ground reads slip 0.
WheelHit GroundHit(const Ref<WheelCollider>& wheel) {
  WheelHit hit;
  if (wheel) wheel->GetGroundHit(hit);
  return hit;
}
}  // namespace

void CarEngine::Awake() { _rigidBody = GetComponent<RigidBody>(); }

void CarEngine::Start() {
  // All three arrays share the order front right, front left, rear right, rear left. Index 0 is
  // read to detect reversing and index 3 to derive engine speed, so a change of order must cover
  // those uses too.
  _wheelMeshes = {_FRWheel, _FLWheel, _RRWheel, _RLWheel};
  _wheelColliers = {_wheelCollider_Fr, _wheelCollider_Fl, _wheelCollider_Rr, _wheelCollider_Rl};
  _wheelEffects = {_wheelEffects_Fr, _wheelEffects_Fl, _wheelEffects_Rr, _wheelEffects_Rl};
  // The needles' resting angles are kept because MoveNeedles changes only the z angle and takes x
  // and y from here.
  if (SpeedNeedle) SpeedEulers = SpeedNeedle->localEulerAngles();
  if (RpmNeedle) RpmdEulers = RpmNeedle->localEulerAngles();
  if (reverseEffect) reverseEffect->SetActive(false);
  if (brakeEffects) brakeEffects->SetActive(false);
  _tractionScale = 1;
  if (_centerOfMass && _rigidBody) {
    // Automatic placement is switched off so that the marker's position stays in force. Its local
    // position is used unchanged, so it has to be given in the body's own space.
    _rigidBody->automaticCenterOfMass = false;
    _rigidBody->centerOfMass = _centerOfMass->localPosition();
  }
  // The curves come before the wheels, because SetUpWheel copies them into each collider.
  SetUpFrictionCurves();
  for (int i = 0; i < 4; ++i) SetUpWheel(i);
  CapSpeed();
}

void CarEngine::SetUpFrictionCurves() {
  SetCurve(_forwardsWFC, 0.4f, 1, 0.8f, 0.55f, 1);
  SetCurve(_sidewaysWFC, 0.11f, 1, 2.5f, 0.55f, 0.75f);
  SetCurve(_brakeWFC, 1.1f, 1.5f, 2, 0.65f, 1);
  SetCurve(_hand_brakeWFC, 0.4f, 1, 0.8f, 0.55f, 0.2f);
  SetCurve(_handbrakeFWFC, 1, 1, 2, 0.5f, 2.5f);
  // ApplyFriction overwrites the live stiffness with a share that depends on the gear. Working
  // from this kept value stops the reduction from compounding step after step.
  _cachedForwardsStiffness = _forwardsWFC.stiffness;
}

void CarEngine::SetUpWheel(int i) {
  if (_wheelMeshes[i]) _WheelMeshLocalRotations[i] = _wheelMeshes[i]->localRotation();
  const Ref<WheelCollider>& wheel = _wheelColliers[i];
  if (!wheel) return;
  wheel->suspensionDistance = _suspensionRange;
  wheel->suspensionSpring.spring = IsFrontWheel(i) ? _suspensionSpringFront : _suspensionSpringRear;
  wheel->suspensionSpring.damper = _suspensionDamper;
  wheel->suspensionSpring.targetPosition = _suspensionTarget;
  wheel->mass = kWheelMass;
  wheel->wheelDampingRate = kWheelDamping;
  wheel->forceAppPointDistance = 0;
  // Starting grip only; once the car is started ApplyFriction replaces both curves on every
  // physics step.
  wheel->sidewaysFriction = _sidewaysWFC;
  wheel->forwardFriction = _forwardsWFC;
}

// Signed speed along the car's nose: negative in reverse, and near zero in a purely sideways
// slide.
float CarEngine::GetCurrentMPS() const {
  if (!_rigidBody) return 0;
  return Vector3::Dot(_rigidBody->velocity(), transform().forward());
}

// Length of the whole velocity, so reversing and sliding sideways also read as positive speed.
float CarEngine::CurrentSpeed() const {
  return _rigidBody ? _rigidBody->velocity().magnitude() * kMphFactor : 0;
}

// Until the start the gauge follows the pedal, so half throttle shows 2250 and a negative one
// shows 0. Afterwards it is the speed derived from the wheels.
float CarEngine::GetCurrentRPM() const {
  return _start ? _rpm : std::max(_controllerThrottle, 0.0f) * 4500;
}

float CarEngine::SteerAngleFor(float steering) const {
  const float speed = CurrentSpeed();
  // Standing still the turn is unbounded, so the full lock applies.
  float turn = speed > 0 ? _maximumTurn / speed * 10 : Mathf::Infinity;
  // With a maximum of 40, speed 10 gives 40, which is over the limit, so the full lock applies;
  // speed 20 narrows it to 20. A car not marked as the player's has the full lock at any speed.
  if (turn > kSteerLimit || !_isPlayer) turn = static_cast<float>(_maximumTurn);
  return Mathf::Clamp(steering, -1.0f, 1.0f) * turn;
}

// Takes one step's controls from the player or the computer driver. Torque is not applied here:
// FixedUpdate uses the stored throttle and handbrake. Wheel meshes, steering and effects change
// only through this call, so a driver with nothing to ask for must still make it.
void CarEngine::GetInput(float steering, float accel, float footbrake, float handbrake) {
  for (int i = 0; i < 4; ++i) {
    if (!_wheelMeshes[i] || !_wheelColliers[i]) continue;
    Vector3 position;
    Quaternion rotation;
    _wheelColliers[i]->GetWorldPose(position, rotation);
    _wheelMeshes[i]->SetPositionAndRotation(position, rotation);
  }
  const float s = Mathf::Clamp(steering, -1.0f, 1.0f);
  _controllerThrottle = accel;
  // Only the negative part counts: -0.5 becomes 0.5 and 0.7 becomes 0. It switches the brake
  // effect below, while the braking torque itself comes from the throttle's sign in
  // BrakeTorqueFor.
  BrakeInput = -Mathf::Clamp(footbrake, -1.0f, 0.0f);
  // The handbrake is on or off, and exactly 0.5 is still off.
  _handbrake = Mathf::Clamp01(handbrake) > 0.5f;

  _steer = SteerAngleFor(s);
  for (int i = 0; i < 2; ++i)
    if (_wheelColliers[i]) _wheelColliers[i]->steerAngle = _steer;

  const float frontRpm = WheelRpm(_wheelColliers[0]);
  if (brakeEffects) {
    // Braking input while the front wheel turns backwards meets neither branch, so the effect
    // keeps its state until the input returns to zero.
    if (BrakeInput == 0)
      brakeEffects->SetActive(false);
    else if (frontRpm > -0.01f)
      brakeEffects->SetActive(true);
  }
  _reversing = frontRpm < 0;
  if (reverseEffect) reverseEffect->SetActive(_reversing);

  if (interiorActive == 1 && steeringWheel) {
    const Vector3 e = steeringWheel->localEulerAngles();
    // Only the roll angle is replaced: full steering with a maximum of 40 aims at 60 degrees. At a
    // fixed step of 0.02 seconds the wheel covers 5 percent of the remaining way each time.
    const Quaternion to = Quaternion::Euler(e.x, e.y, s * _maximumTurn * 1.5f);
    steeringWheel->set_localRotation(
        Quaternion::Slerp(steeringWheel->localRotation(), to, Time::fixedDeltaTime() * 2.5f));
  }
  TyreEffects();
}

// A wheel smokes once its slip in either direction reaches _slipfactor, the same field that sets
// the sideways grip in ApplyFriction.
void CarEngine::TyreEffects() {
  for (int i = 0; i < 4; ++i) {
    const Ref<WheelEffects>& effects = _wheelEffects[i];
    if (!effects) continue;
    const WheelHit hit = GroundHit(_wheelColliers[i]);
    const bool slipping =
        std::abs(hit.forwardSlip) >= _slipfactor || std::abs(hit.sidewaysSlip) >= _slipfactor;
    if (slipping) {
      effects->EmitTyreSmoke();
      // Skid sound is shared: a wheel starts its own only when none of the four is playing, which
      // keeps several slipping wheels from sounding at once.
      bool anyPlaying = false;
      for (const auto& other : _wheelEffects)
        anyPlaying = anyPlaying || (other && other->playingAudio);
      if (!anyPlaying) effects->PlayAudio();
    } else {
      if (effects->playingAudio) effects->StopAudio();
      effects->EndSkidTrail();
    }
  }
}

// Counts down in frame time and runs on below zero; FixedUpdate clamps it, so a negative value
// means the shift is over.
void CarEngine::Update() { _gearChange -= Time::deltaTime(); }

void CarEngine::FixedUpdate() {
  const Vector3 v =
      _rigidBody ? transform().InverseTransformDirection(_rigidBody->velocity()) : Vector3::zero;
  // Right after an upshift the old throttle still weighs in. With the pedal at 1, a throttle of 0
  // and 0.5 seconds left the result is 0.5; at 0.48 the next step gives 0.76. With no time left
  // the pedal passes straight through.
  _throttle = Mathf::Lerp(_controllerThrottle, _throttle, Mathf::Clamp01(_gearChange));
  // Held or driving, a car standing still stays where it stands.
  ApplyRollingResistance(v.z);
  if (_start) {
    ApplyFriction(v.z);
    ApplyDrag(v);
    // Torque uses the engine speed, gear and traction scale left by the previous step, since they
    // are refreshed only after the wheels are set. Each wheel receives the full value; it is not
    // divided among the four.
    const float motor = MotorTorque();
    const float brake = BrakeTorqueFor(v.z);
    for (int i = 0; i < 4; ++i) {
      const Ref<WheelCollider>& wheel = _wheelColliers[i];
      if (!wheel) continue;
      // The handbrake locks the rear wheels, on top of whatever the throttle brakes, and takes
      // their drive.
      const bool locked = _handbrake && !IsFrontWheel(i);
      wheel->motorTorque = locked ? 0 : motor;
      wheel->brakeTorque = locked ? std::max(brake, kHandbrakeTorque) : brake;
    }
    if (reverseEffect) reverseEffect->SetActive(WheelRpm(_wheelColliers[0]) < 0);
    ReadRpmAndSlip();
    // Must follow ReadRpmAndSlip, whose engine speed and forward slip decide the shift and the
    // traction scale.
    ShiftAndTraction();
  }
  if (interiorActive == 1) MoveNeedles();
}

void CarEngine::ApplyFriction(float vz) {
  // An override of -1 means none is set. It is put back to -1 at the end, so an override lasts for
  // one driving step and has to be set again to continue.
  _sidewaysWFC.stiffness =
      _sidewaysStiffnessOverride != -1 ? _sidewaysStiffnessOverride : _slipfactor * 2.5f;
  _brakeWFC.stiffness = _slipfactor * 2.5f;
  const float c = _cachedForwardsStiffness;
  // At least 1, so that an empty gear list does not divide by zero.
  const float gears = static_cast<float>(std::max<size_t>(_gearRatios.size(), 1));
  // Low gears grip less, so they spin the wheels more easily: with five gears, first gives 0.4 of
  // the kept stiffness and fifth all of it.
  _forwardsWFC.stiffness = Mathf::Lerp(c * 0.25f, c, Mathf::Clamp01((_currentGear + 1) / gears));
  // Throttle against the direction of travel is braking, which selects the brake curve for wheels
  // the handbrake has not locked.
  const bool against = Sign(_throttle) != Sign(vz);
  for (int i = 0; i < 4; ++i) {
    const Ref<WheelCollider>& wheel = _wheelColliers[i];
    if (!wheel) continue;
    // Under the handbrake the locked rear tyres slide: they drag along the car on the handbrake's
    // own forward curve and hold little sideways, so the tail steps out; the fronts steer on.
    const bool locked = _handbrake && !IsFrontWheel(i);
    wheel->sidewaysFriction = locked ? _hand_brakeWFC : _sidewaysWFC;
    wheel->forwardFriction = locked ? _handbrakeFWFC : against ? _brakeWFC : _forwardsWFC;
  }
  _sidewaysStiffnessOverride = -1;
}

void CarEngine::ApplyDrag(const Vector3& v) {
  if (!_rigidBody) return;
  const float k = _coefDrag * 0.5f * _frontalArea * kAirDensity;
  // Multiplying the speed by its absolute value squares it but keeps its sign, so the leading
  // minus makes the force oppose travel on each axis. The force is built in the car's own axes to
  // weight side and vertical flow separately, then turned into world space.
  const Vector3 local(-std::abs(v.x) * v.x * k * _sideAreaMultiplier,
                      -std::abs(v.y) * v.y * k * _sideAreaMultiplier, -std::abs(v.z) * v.z * k);
  _rigidBody->AddForce(transform().TransformDirection(local));
}

// Rolling resistance held like friction: its full force against the travel, but never more than
// stops the car within the step, so a car left at rest stays at rest rather than creeping.
void CarEngine::ApplyRollingResistance(float vz) {
  if (!_rigidBody) return;
  bool grounded = false;
  for (const auto& wheel : _wheelColliers) grounded = grounded || (wheel && wheel->isGrounded());
  // One wheel on the ground is enough for the full force; in the air there is none.
  if (!grounded) return;
  const float mass = _rigidBody->mass;
  // The second term is the force that stops the car in exactly one step: 1000 kg at 0.01 metres
  // per second with a step of 0.02 seconds gives 500 newtons.
  const float force = std::min(_coefRollingResistance * kGravity * mass,
                               mass * std::abs(vz) / Time::fixedDeltaTime());
  _rigidBody->AddForce(transform().forward() * (-Sign(vz) * force));
}

// Torque for each driven wheel, negative when the throttle is. A gear outside the list has ratio 0
// and so gives no drive.
float CarEngine::MotorTorque() const {
  const bool inRange = _currentGear >= 0 && _currentGear < static_cast<int>(_gearRatios.size());
  const float ratio = inRange ? _gearRatios[_currentGear] : 0;
  // The lower bound lets a standing car, whose engine speed reads 0, still draw torque from the
  // curve and pull away.
  const float rpm =
      Mathf::Clamp(std::max(std::abs(_rpm), kMinCurveRpm), kMinCurveRpm, kMaxCurveRpm);
  return _engineTorqueCurve.Evaluate(rpm) * _throttle * (_tractionControl ? _tractionScale : 1) *
         ratio * _diffRatio * _transmissionEfficiency;
}

float CarEngine::BrakeTorqueFor(float vz) const {
  // A standing car gets no brake torque. Zero speed counts as forward, so without this a reverse
  // throttle would be taken as braking and hold the car in place.
  if (std::abs(vz) < 0.01f) return 0;
  // Throttle along the travel brakes nothing, and neither does a released one while rolling
  // forward. Rolling backward with it released leaves only the engine braking term.
  if (Sign(_throttle) == Sign(vz)) return 0;
  // Engine braking by the engine's speed either way round: a brake never pushes.
  return _brakeTorque * std::abs(_throttle) + _coefEngineBraking * std::abs(_rpm) / 60;
}

void CarEngine::ReadRpmAndSlip() {
  const bool inRange = _currentGear >= 0 && _currentGear < static_cast<int>(_gearRatios.size());
  // Engine speed comes from the rear left wheel alone: 300 turns per minute with a gear ratio of 3
  // and a final ratio of 4 give 3600. It is negative when that wheel turns backwards.
  _rpm = WheelRpm(_wheelColliers[3]) * (inRange ? _gearRatios[_currentGear] : 0) * _diffRatio;
  _isSlipping = false;
  // Stops at the first wheel past its limit, 0.3 forward slip in front or 0.15 sideways at the
  // rear. The slip fields hold the last wheel read, so a front wheel that slips keeps the later
  // ones from replacing its value.
  for (int i = 0; i < 4; ++i) {
    const WheelHit hit = GroundHit(_wheelColliers[i]);
    if (IsFrontWheel(i)) {
      _forwardSlip = hit.forwardSlip;
      if (std::abs(_forwardSlip) > 0.3f) return void(_isSlipping = true);
    } else {
      _sidewaysSlip = hit.sidewaysSlip;
      if (std::abs(_sidewaysSlip) > 0.15f) return void(_isSlipping = true);
    }
  }
}

void CarEngine::ShiftAndTraction() {
  const int topGear = static_cast<int>(_gearRatios.size()) - 1;
  // Below 5 miles per hour the car goes straight to the first gear, whatever the engine speed.
  if (GetCurrentMPH() < 5) {
    _currentGear = 0;
  } else {
    if (_currentGear >= 1 && _rpm < _autoRPMChangeDown) {
      --_currentGear;
      // A downshift ends any shift still in progress, so the pedal acts in full on the next step.
      _gearChange = 0;
    }
    if (_currentGear < topGear && _rpm > _autoRPMChangeUp) {
      ++_currentGear;
      // An upshift cuts the throttle and lets FixedUpdate bring it back within half a second.
      _gearChange = 0.5f;
      _throttle = 0;
    }
  }
  if (_tractionControl) {
    // Drive is taken away a step at a time while the front wheel slips too much and given back at
    // the same rate, within 0 and 1. MotorTorque applies the new scale on the next step.
    _tractionScale = std::abs(_forwardSlip) > _tractionControlSlip
                         ? std::max(_tractionScale - _tractionControlStep, 0.0f)
                         : std::min(_tractionScale + _tractionControlStep, 1.0f);
  }
  Revs = _rpm / 5000;
}

void CarEngine::MoveNeedles() {
  const float dt = Time::fixedDeltaTime();
  if (SpeedNeedle) {
    const float speed = speedTypeMPH ? GetCurrentMPH() : GetCurrentKPH();
    // The dial spans 0 to 400 in the chosen unit, so 200 points to the middle of the range.
    const Vector3 target(
        SpeedEulers.x, SpeedEulers.y,
        Mathf::Lerp(SpeedNeedleRotateRange.x, SpeedNeedleRotateRange.y, speed / 400));
    SpeedNeedle->set_localEulerAngles(
        Vector3::Lerp(SpeedNeedle->localEulerAngles(), target, dt * _NeedleSmoothing));
  }
  if (RpmNeedle) {
    // Half of the range corresponds to 4500 and its end to 9000. This needle follows at half the
    // rate of the speed needle.
    const Vector3 target(
        RpmdEulers.x, RpmdEulers.y,
        Mathf::Lerp(RpmNeedleRotateRange.x, RpmNeedleRotateRange.y, GetCurrentRPM() * 0.5f / 4500));
    RpmNeedle->set_localEulerAngles(
        Vector3::Lerp(RpmNeedle->localEulerAngles(), target, dt * _NeedleSmoothing * 0.5f));
  }
}

// Covers the tuning values and scene references; state that changes while driving, such as the
// gear, engine speed and throttle, is left out.
void CarEngine::Fields(FieldVisitor& v) {
  Field(v, "_suspensionRange", _suspensionRange);
  Field(v, "_suspensionDamper", _suspensionDamper);
  Field(v, "_suspensionTarget", _suspensionTarget);
  Field(v, "_suspensionSpringFront", _suspensionSpringFront);
  Field(v, "_suspensionSpringRear", _suspensionSpringRear);
  Field(v, "_slipfactor", _slipfactor);
  Field(v, "_FRWheel", _FRWheel);
  Field(v, "_FLWheel", _FLWheel);
  Field(v, "_RRWheel", _RRWheel);
  Field(v, "_RLWheel", _RLWheel);
  Field(v, "_wheelCollider_Fr", _wheelCollider_Fr);
  Field(v, "_wheelCollider_Fl", _wheelCollider_Fl);
  Field(v, "_wheelCollider_Rr", _wheelCollider_Rr);
  Field(v, "_wheelCollider_Rl", _wheelCollider_Rl);
  Field(v, "_wheelEffects_Fr", _wheelEffects_Fr);
  Field(v, "_wheelEffects_Fl", _wheelEffects_Fl);
  Field(v, "_wheelEffects_Rr", _wheelEffects_Rr);
  Field(v, "_wheelEffects_Rl", _wheelEffects_Rl);
  Field(v, "_maximumTurn", _maximumTurn);
  Field(v, "_minimumTurn", _minimumTurn);
  Field(v, "_tractionControl", _tractionControl);
  Field(v, "_tractionControlStep", _tractionControlStep);
  Field(v, "_tractionControlSlip", _tractionControlSlip);
  Field(v, "_engineTorqueCurve", _engineTorqueCurve);
  Field(v, "_transmissionEfficiency", _transmissionEfficiency);
  Field(v, "_gearRatios", _gearRatios);
  Field(v, "_autoRPMChangeUp", _autoRPMChangeUp);
  Field(v, "_autoRPMChangeDown", _autoRPMChangeDown);
  Field(v, "_diffRatio", _diffRatio);
  Field(v, "_frontalArea", _frontalArea);
  Field(v, "_sideAreaMultiplier", _sideAreaMultiplier);
  Field(v, "_coefDrag", _coefDrag);
  Field(v, "_coefRollingResistance", _coefRollingResistance);
  Field(v, "_coefEngineBraking", _coefEngineBraking);
  Field(v, "_brakeTorque", _brakeTorque);
  Field(v, "SpeedNeedle", SpeedNeedle);
  Field(v, "SpeedNeedleRotateRange", SpeedNeedleRotateRange);
  Field(v, "RpmNeedle", RpmNeedle);
  Field(v, "RpmNeedleRotateRange", RpmNeedleRotateRange);
  Field(v, "_NeedleSmoothing", _NeedleSmoothing);
  Field(v, "steeringWheel", steeringWheel);
  Field(v, "brakeEffects", brakeEffects);
  Field(v, "reverseEffect", reverseEffect);
  Field(v, "speedType", speedType);
  Field(v, "_centerOfMass", _centerOfMass);
  Field(v, "_topSpeed", _topSpeed);
  Field(v, "_start", _start);
  Field(v, "_isPlayer", _isPlayer);
}

void CarControl::FixedUpdate() {
  if (!car) return;
  const float vertical = Input::GetAxis("Vertical");
  // The vertical axis is passed as both throttle and footbrake, as the computer driver does:
  // pulling back brakes while rolling forward, then drives in reverse.
  car->GetInput(Input::GetAxis("Horizontal"), vertical, vertical, Input::GetAxis("Jump"));
}

}  // namespace game
