#pragma once
// The lap race's own car: a rigid body on four driven wheel colliders with a six-speed automatic
// gearbox over a torque curve, air drag, friction that changes with gear and with the throttle
// against the travel, optional traction control, brake and reverse lights, tyre smoke and skid
// sound, and cockpit needles and steering wheel. Its controller hands it the driver's inputs each
// physics step; the race holds it with _start until the green light.
//
// Wheel order everywhere: front right, front left, rear right, rear left. Speeds read by the HUD,
// the gearbox, the steering and the computer driver use the factors 3.236936 (mph) and 4.6 (km/h)
// per metre per second, on purpose larger than the true ones.
#include <array>
#include <vector>

#include "core/Prelude.h"
#include "lapRace/TorqueCurve.h"
#include "lapRace/WheelEffects.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/EnumNames.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

enum class SpeedType { MPH = 0, KPH = 1 };

class CarEngine : public Behaviour {
  COMPONENT(CarEngine)

 public:
  static constexpr float kMphFactor = 3.236936f;
  static constexpr float kKphFactor = 4.6f;
  static constexpr float kMinCurveRpm = 1000, kMaxCurveRpm = 5500;

  bool ShowWheelsSettings = false, ShowStabilitySettings = false, ShowEngineSettings = false,
       ShowUisSettings = false;
  float _suspensionRange = 0.025f;
  float _suspensionDamper = 350;
  float _suspensionTarget = 0.5f;
  float _suspensionSpringFront = 9250;
  float _suspensionSpringRear = 2250;
  float _slipfactor = 1;
  Ref<Transform> _FRWheel, _FLWheel, _RRWheel, _RLWheel;
  Ref<WheelCollider> _wheelCollider_Fr, _wheelCollider_Fl, _wheelCollider_Rr, _wheelCollider_Rl;
  Ref<WheelEffects> _wheelEffects_Fr, _wheelEffects_Fl, _wheelEffects_Rr, _wheelEffects_Rl;
  int _maximumTurn = 30;
  int _minimumTurn = 12;
  bool _tractionControl = false;
  float _tractionControlStep = 0.05f;
  float _tractionControlSlip = 0.3f;
  TorqueCurve _engineTorqueCurve;
  float _transmissionEfficiency = 0.7f;
  std::vector<float> _gearRatios{2.3f, 1.78f, 1.3f, 1.0f, 0.74f, 0.5f};
  float _autoRPMChangeUp = 4500;
  float _autoRPMChangeDown = 2000;
  float _diffRatio = 3.42f;
  float _frontalArea = 2;
  float _sideAreaMultiplier = 3;
  float _coefDrag = 0.25f;
  float _coefRollingResistance = 0.01f;
  float _coefEngineBraking = 0.54f;
  float _brakeTorque = 1000;
  Ref<Transform> SpeedNeedle;
  Vector2 SpeedNeedleRotateRange;
  Ref<Transform> RpmNeedle;
  Vector2 RpmNeedleRotateRange;
  float _NeedleSmoothing = 1;
  Ref<Transform> steeringWheel;
  Ref<GameObject> brakeEffects;
  Ref<GameObject> reverseEffect;
  int interiorActive = 0;
  SpeedType speedType = SpeedType::KPH;
  bool speedTypeMPH = false;
  Ref<Transform> _centerOfMass;
  float _topSpeed = 180;
  bool _start = true;
  bool _isPlayer = false;

  // Runtime state.
  Vector3 SpeedEulers, RpmdEulers;
  float BrakeInput = 0;
  float Revs = 0;
  WheelFrictionCurve _forwardsWFC, _sidewaysWFC, _brakeWFC, _hand_brakeWFC, _handbrakeFWFC;
  float _cachedForwardsStiffness = 1;
  float _sidewaysStiffnessOverride = -1;
  float _controllerThrottle = 0;
  float _throttle = 0;
  float _steer = 0;
  bool _handbrake = false;
  float _gearChange = 0;
  float _rpm = 1000;
  int _currentGear = 0;
  bool _reversing = false;
  float _tractionScale = 1;
  bool _isSlipping = false;
  float _forwardSlip = 0, _sidewaysSlip = 0;
  std::array<Ref<Transform>, 4> _wheelMeshes;
  std::array<Ref<WheelCollider>, 4> _wheelColliers;
  std::array<Ref<WheelEffects>, 4> _wheelEffects;
  std::array<Quaternion, 4> _WheelMeshLocalRotations;

  void GetInput(float steering, float accel, float footbrake, float handbrake);

  float GetCurrentMPH() const { return GetCurrentMPS() * kMphFactor; }
  float GetCurrentKPH() const { return GetCurrentMPS() * kKphFactor; }
  float GetCurrentMPS() const;
  float CurrentSpeed() const;
  float GetCurrentRPM() const;
  int GetCurrentGear() const { return _currentGear; }
  bool isReversing() const { return _reversing; }  // the driven wheels turn backwards
  float GetTopSpeed() const { return _topSpeed; }
  float topSpeed() const { return _topSpeed; }
  float slipFactor() const { return _slipfactor; }
  float sideAreaMultiplier() const { return _sideAreaMultiplier; }
  float frontalArea() const { return _frontalArea; }
  float brakeTorque() const { return _brakeTorque; }
  bool isSlipping() const { return _isSlipping; }
  static float Convert_Miles_Per_Hour_To_Meters_Per_Second(float value) { return value * 0.44704f; }
  static float Convert_Meters_Per_Second_To_Miles_Per_Hour(float value) {
    return value * 2.236936f;
  }
  void SetSidewaysStiffnessOverride(float stiffnessOverride) {
    _sidewaysStiffnessOverride = stiffnessOverride;
  }
  void CapSpeed() { speedTypeMPH = speedType == SpeedType::MPH; }

  // The motor torque each wheel gets at the present rpm, throttle, gear and traction.
  float MotorTorque() const;
  // The brake torque each wheel gets for a forward speed of vz metres per second.
  float BrakeTorqueFor(float vz) const;
  // The gearbox and traction control for this step (also sets Revs).
  void ShiftAndTraction();
  // The steering angle for a steering input of -1..1 at the present speed.
  float SteerAngleFor(float steering) const;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetUpFrictionCurves();
  void SetUpWheel(int index);
  void ApplyFriction(float vz);
  void ApplyDrag(const Vector3& v);
  void ApplyRollingResistance(float vz);
  void ReadRpmAndSlip();
  void MoveNeedles();
  void TyreEffects();
  Ref<RigidBody> _rigidBody;
};

// The player's controller: the "Horizontal", "Vertical" and "Jump" axes into its car.
class CarControl : public Behaviour {
  COMPONENT(CarControl)

 public:
  Ref<CarEngine> car;

 protected:
  void Awake() override { car = GetComponent<CarEngine>(); }
  void FixedUpdate() override;
};

}  // namespace game

ENUM_NAMES(game::SpeedType, {game::SpeedType::MPH, "MPH"}, {game::SpeedType::KPH, "KPH"})
