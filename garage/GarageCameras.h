#pragma once
// The garage's cameras: the orbit pivot of the showroom camera that follows the player's drag
// over a drag area (a horizontal drag turns about the car, a vertical one tilts within about -3 to
// +50 degrees), the drag area itself, a free-flying look-around camera, and the showroom camera's
// fit to screens narrower than the one the menus were laid out for.
#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/WidgetListener.h"

namespace game {

class CameraRotateAroundObject : public Behaviour {
  COMPONENT(CameraRotateAroundObject)

 public:
  static constexpr float kTopStop = 49.9f;      // the highest pitch a drag reaches
  static constexpr float kBottomStop = 357.1f;  // the lowest (-2.9 degrees)

  float xStarted = 0, yStarted = 0;  // pointer when the drag began (y re-based at a limit)
  float xDifference = 0, yDifference = 0;
  float xCurrent = 0, yCurrent = 0;
  float xStartedPivot = 0, yStartedPivot = 0;  // pitch and yaw when the drag began
  bool touched = false;
  float xStop = 0;
  Vector3 rotateTo;
  Ref<GameObject> b, bi;  // the orbit works while one of these is active
  bool reset = false;     // menu tweens own the pivot while this is set

  // A press on the drag area (true) or its release (false).
  void Touch(bool pressing);

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PitchLimit();
};

// The drag area: its press and release steer the orbit pivot.
class CameraRotateButton : public Behaviour, public WidgetListener {
  COMPONENT(CameraRotateButton)

 public:
  Ref<CameraRotateAroundObject> pivot;

  void OnPress(bool pressing) override;
  void Fields(FieldVisitor& v) override { Field(v, "pivot", pivot); }
};

// Mouse-look with the pointer axes, moves with "Vertical" and "Horizontal" (shift fast, control
// slow), climbs with E and sinks with Q.
class Camera_Flyby : public Behaviour {
  COMPONENT(Camera_Flyby)

 public:
  float cameraSensitivity = 400;
  float climbSpeed = 100;
  float normalMoveSpeed = 100;
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 4;
  float rotationX = 0, rotationY = 0;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

// On a screen narrower than `referenceAspect` (a 4:3 one) the camera's vertical field of view
// grows so it shows the width the reference screen shows: the car stays whole and clear of the
// controls at the screen's sides instead of filling the narrower screen.
class WidthKeepingCamera : public Behaviour {
  COMPONENT(WidthKeepingCamera)

 public:
  float referenceAspect = 16.0f / 9;

  // The vertical field of view (degrees) that shows `fieldOfView`'s width at `reference` on a
  // screen of `aspect`.
  static float FieldOfViewFor(float fieldOfView, float reference, float aspect);

  void Fields(FieldVisitor& v) override { Field(v, "referenceAspect", referenceAspect); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float baseFieldOfView_ = 0;  // the scene's, for the reference screen
};

}  // namespace game
