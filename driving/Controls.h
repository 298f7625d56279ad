#pragma once
// The touch and tilt controls of the driving HUD: their scene-set fields and statics. Their
// behaviour (ramping the inputs into the vehicle controller) is built with the controls.
#include "core/Prelude.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class GasButton : public Behaviour {
  COMPONENT(GasButton)

 public:
  static inline bool pressed = false;
  Ref<Transform> gasSpritePivot;
  float input = 0;        // 0..1, the throttle sent to the car
  float direction = -10;  // units per second: +8 while pressed, -10 while released
  void Fields(FieldVisitor& v) override { Field(v, "gasSpritePivot", gasSpritePivot); }
};

class BrakeButton : public Behaviour {
  COMPONENT(BrakeButton)

 public:
  Ref<Transform> brakeSpritePivot;
  void Fields(FieldVisitor& v) override { Field(v, "brakeSpritePivot", brakeSpritePivot); }
};

// A press area that only lights the brake lights.
class BrakeButtonForLight : public Behaviour {
  COMPONENT(BrakeButtonForLight)
};

class HandBrakeButton : public Behaviour {
  COMPONENT(HandBrakeButton)

 public:
  Ref<Transform> handBrakeSpritePivot;
  void Fields(FieldVisitor& v) override { Field(v, "handBrakeSpritePivot", handBrakeSpritePivot); }
};

// One per arrow.
class ArrowsControlButton : public Behaviour {
  COMPONENT(ArrowsControlButton)

 public:
  static inline float sensitivity = 2;  // rise per second, from the settings
  static inline float rightInput = 0, leftInput = 0;
  bool right = false, left = false;
  bool rpressing = false, lpressing = false;
  float gravity = 5;  // fall-back per second
  void Fields(FieldVisitor& v) override {
    Field(v, "right", right);
    Field(v, "left", left);
    Field(v, "gravity", gravity);
  }
};

class AccelerometerInputSetter : public Behaviour {
  COMPONENT(AccelerometerInputSetter)

 public:
  static inline float sensitivity = 0.8f;
};

class SteeringWheel : public Behaviour {
  COMPONENT(SteeringWheel)

 public:
  float maxAngle = 300;       // degrees, from the settings
  float wheelFreeSpeed = 10;  // degrees per frame back to the centre when released
  float centerDeadZoneRadius = 20;
  bool Interactable = true;
  float wheelAngle = 0, wheelTempAngle = 0, wheelNewAngle = 0;
  bool isHold = false;
  Vector2 wheelCenter, touchPos;
  Ref<Transform> wheelRect;
  void Fields(FieldVisitor& v) override {
    Field(v, "maxAngle", maxAngle);
    Field(v, "wheelFreeSpeed", wheelFreeSpeed);
    Field(v, "centerDeadZoneRadius", centerDeadZoneRadius);
    Field(v, "Interactable", Interactable);
    Field(v, "wheelRect", wheelRect);
  }
};

}  // namespace game
