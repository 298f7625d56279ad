#pragma once
// Ready-made colour-picker widgets: a hue strip and a saturation/brightness square, each with a
// draggable knob in 0..1 coordinates, and an indicator of the chosen colour. They talk through
// named messages, so the game's picker logic can sit on the same objects or on their parent:
//   hue strip  -> "MyOnDrag"(Vector3(x, 0, 0)) to its own object; moves on "SetDragPoint"(Vector3)
//   square     -> "SetSaturationBrightness"(Vector2(s, b)) to its parent's subtree;
//                 follows "SetColor"(HsbColor) and "SetHue"(float)
//   indicator  -> follows "SetColor", "OnColorChange"(HsbColor) and "SetHue"(float)
#include <optional>

#include "platform/math/HsbColor.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class Widget;

namespace UI {
// The point under `screen` across the widget's rectangle, (0, 0) lower-left to (1, 1) upper-right,
// clamped; none without a widget camera.
std::optional<Vector2> NormalizedPointAt(const Widget& area, Vector2 screen);
// Puts `knob` over the point `p` (0..1 across the area's rectangle).
void PlaceAtNormalizedPoint(const Widget& area, Transform& knob, Vector2 p);
}  // namespace UI

// The hue strip: a touch area whose knob runs along x.
class HueStrip : public Behaviour, public WidgetListener {
  COMPONENT(HueStrip)
  DECLARE_METHODS()

 public:
  Ref<Widget> area;       // the strip's rectangle; this object's widget when unset
  Ref<Transform> knob;    // the thumb that shows the hue
  bool draggable = true;  // the game switches dragging on while the thumb is pressed

  void SetDragPoint(Vector3 point);
  void OnPress(bool down) override;
  void OnDrag(Vector2 delta) override;
  void Fields(FieldVisitor& v) override;

 private:
  void DragTo(Vector2 screen);
};

// The saturation (x) and brightness (y) square, tinted with the hue.
class SaturationBrightnessSquare : public Behaviour, public WidgetListener {
  COMPONENT(SaturationBrightnessSquare)
  DECLARE_METHODS()

 public:
  Ref<Widget> area;  // this object's widget when unset
  Ref<Transform> knob;
  Ref<Widget> tint;  // shows the hue at full saturation and brightness
  bool draggable = true;

  void SetColor(HsbColor color);
  void SetHue(float hue);
  void OnPress(bool down) override;
  void OnDrag(Vector2 delta) override;
  void Fields(FieldVisitor& v) override;

  HsbColor color() const { return color_; }

 private:
  void DragTo(Vector2 screen);
  HsbColor color_{0, 1, 1, 1};
};

// A widget that shows the picker's colour.
class ColorIndicator : public Behaviour {
  COMPONENT(ColorIndicator)
  DECLARE_METHODS()

 public:
  Ref<Widget> target;  // this object's widget when unset

  void SetColor(HsbColor color);
  void OnColorChange(HsbColor color) { SetColor(color); }
  void SetHue(float hue);
  void Fields(FieldVisitor& v) override { Field(v, "target", target); }

  HsbColor color() const { return color_; }

 private:
  HsbColor color_{0, 0, 1, 1};
};

}  // namespace platform
