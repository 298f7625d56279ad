#pragma once
// The five widget tweens. Each acts on its own object: the alpha of its panel (or widget), its
// local (or world) position, local scale, local rotation (Euler angles, lerped, so a turn past
// 360 degrees plays as authored) or its widget's colour.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

template <class T>
class FromToTween : public Tweener {
 public:
  T from{}, to{};
  void Fields(FieldVisitor& v) override {
    Tweener::Fields(v);
    Field(v, "from", from);
    Field(v, "to", to);
  }
};

class AlphaTween : public FromToTween<float> {
  COMPONENT(AlphaTween)
 public:
  AlphaTween() { from = to = 1; }

 protected:
  void OnUpdate(float value, bool finished) override;
};

class PositionTween : public FromToTween<Vector3> {
  COMPONENT(PositionTween)
 public:
  bool worldSpace = false;
  void Fields(FieldVisitor& v) override {
    FromToTween::Fields(v);
    Field(v, "worldSpace", worldSpace);
  }

 protected:
  void OnUpdate(float value, bool finished) override;
};

class ScaleTween : public FromToTween<Vector3> {
  COMPONENT(ScaleTween)
 public:
  ScaleTween() { from = to = Vector3::one; }

 protected:
  void OnUpdate(float value, bool finished) override;
};

// Euler angles in degrees.
class RotationTween : public FromToTween<Vector3> {
  COMPONENT(RotationTween)

 protected:
  void OnUpdate(float value, bool finished) override;
};

class ColorTween : public FromToTween<Color> {
  COMPONENT(ColorTween)
 public:
  ColorTween() { from = to = Color::white; }

 protected:
  void OnUpdate(float value, bool finished) override;
};

}  // namespace platform
