#pragma once
// The touch and tilt controls of the driving HUD. Each takes its widget's press message, ramps or
// sets its value and sets its part of the player's driver record (PlayerDriver), which hands the
// whole record to the car each physics step and, online, to the car's stream.
#include "core/Prelude.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"
#include "platform/ui/WidgetListener.h"

namespace game {

class GasButton : public Behaviour, public WidgetListener {
  COMPONENT(GasButton)

 public:
  static constexpr float kPressRate = 8, kReleaseRate = -10;  // throttle per second
  static inline bool pressed = false;
  Ref<Transform> gasSpritePivot;
  float input = 0;  // 0..1, the throttle asked of the car
  float direction = kReleaseRate;

  void Fields(FieldVisitor& v) override { Field(v, "gasSpritePivot", gasSpritePivot); }
  void OnPress(bool pressing) override;
  void Update() override;
  // Puts `input` into the driver record now (the countdown and the challenge set-ups call it too).
  void Pressed();

 protected:
  void Awake() override { pressed = false; }
};

class BrakeButton : public Behaviour, public WidgetListener {
  COMPONENT(BrakeButton)

 public:
  Ref<Transform> brakeSpritePivot;
  void Fields(FieldVisitor& v) override { Field(v, "brakeSpritePivot", brakeSpritePivot); }
  void OnPress(bool pressing) override;
};

// A press area that only lights the brake lights.
class BrakeButtonForLight : public Behaviour, public WidgetListener {
  COMPONENT(BrakeButtonForLight)

 public:
  void OnPress(bool pressing) override;
};

class HandBrakeButton : public Behaviour, public WidgetListener {
  COMPONENT(HandBrakeButton)

 public:
  Ref<Transform> handBrakeSpritePivot;
  void Fields(FieldVisitor& v) override { Field(v, "handBrakeSpritePivot", handBrakeSpritePivot); }
  void OnPress(bool pressing) override;
};

// One per arrow.
class ArrowsControlButton : public Behaviour, public WidgetListener {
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
  void OnPress(bool isPressed) override;
  void Update() override;
};

// Tilt steering: the device's sideways acceleration times the sensitivity, not clamped.
class AccelerometerInputSetter : public Behaviour {
  COMPONENT(AccelerometerInputSetter)

 public:
  static inline float sensitivity = 0.8f;
  void Update() override;
};

class SteeringWheel : public Behaviour, public WidgetListener {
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
  void Start() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override { isHold = false; }
  void Update() override;
  // wheelAngle / maxAngle to two decimals.
  float GetInput() const;
  // Degrees from the screen's up to the finger, about the wheel's centre.
  float FingerAngle() const;
};

}  // namespace game
