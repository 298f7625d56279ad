#pragma once
// The lap race's cameras: the intro flight to the grid that starts the race, the driving views
// the race manager cycles (static, driver, chase, aerial), and the minimap and mirror cameras
// that render into materials. Each runs only while its object is active.
#include "core/Prelude.h"
#include "lapRace/CarEngine.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace game {

class UiManager;

// Wraps once into 0..360: above 360 loses a turn, below 0 gains one.
float WrapAngle(float angle);

class StartingGridDollyCam : public Behaviour {
  COMPONENT(StartingGridDollyCam)

 public:
  Ref<Transform> target;
  Ref<UiManager> camManager;
  float speed = 4;
  float stopDistance = 3;
  float lookDistance = 10;
  bool lookAtTarget = false;
  Vector3 targetOffSet;
  Vector3 resetPosition;
  Quaternion resetRotation;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
};

class StaticCam : public Behaviour {
  COMPONENT(StaticCam)

 public:
  bool TrackTarget = true;
  Ref<Transform> target;
  void Fields(FieldVisitor& v) override;

 protected:
  void LateUpdate() override;
};

class DriverCam : public Behaviour {
  COMPONENT(DriverCam)

 public:
  static constexpr float kMaxFov = 50;
  Ref<CarEngine> _car;
  Ref<Transform> _target;
  float _rotationalDamping = 15;
  float _virtualSensitivy = 1;
  Ref<Camera> _cam;
  float _defaultFOV = 0;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};

class ChaseCam : public Behaviour {
  COMPONENT(ChaseCam)

 public:
  float Offset = 5.95f;
  float Height = 1.96f;
  float Sensitivity = 45;
  float ResetSpeed = 0.4f;
  Vector3 TargetLookOffset{0, 2, 0};
  float _orbitAngle = 0;
  Vector3 _prevOffsetVector;
  float _dampVelocity = 0;
  float _orbitSpeed = 0;
  Ref<Transform> Target;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Vector3 OffsetBehind() const;
};

class ArielCam : public Behaviour {
  COMPONENT(ArielCam)

 public:
  Vector3 Offset;
  float InitialAngle = 0;
  float OrbitSpeed = 0;
  Ref<Transform> Target;
  Ref<Transform> _transform;
  float _orbitAngle = 0;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void LateUpdate() override;
};

class GpsCam : public Behaviour {
  COMPONENT(GpsCam)

 public:
  Ref<Material> MiniMapMaterial;
  Color MiniMapOffColor{0, 0, 0, 1};
  Color MiniMapOnColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Transform> transform_;  // the transform it moves; its own when unset
  Ref<Transform> mapTarget;
  Ref<Camera> camera;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override { camera = GetComponent<Camera>(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

class MirrorCam : public Behaviour {
  COMPONENT(MirrorCam)

 public:
  Ref<Material> RearViewMaterial;
  Color RearViewOffColor{0, 0, 0, 1};
  Color RearViewOnColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Camera> camera;
  Ref<Transform> mirrorTarget;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override { camera = GetComponent<Camera>(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
