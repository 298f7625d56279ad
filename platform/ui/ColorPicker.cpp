/*
 * Drives the parts of an HSB colour picker: a hue strip, a saturation and brightness square, and
 * an indicator that shows a colour. A press or drag turns the pointer's screen position into a
 * point from 0 to 1 on the part's area, moves the knob there and sends the point on as a message.
 * The setters go the other way, from a given colour to knob and tint, and send nothing, so setting
 * a part does not echo back.
 */
#include "platform/ui/ColorPicker.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {

// The strings are the names messages use to reach these methods, so they must match what the
// senders use.
DEFINE_METHODS(HueStrip, Behaviour, {"SetDragPoint", Method(&HueStrip::SetDragPoint)})
DEFINE_METHODS(SaturationBrightnessSquare, Behaviour,
               {"SetColor", Method(&SaturationBrightnessSquare::SetColor)},
               {"SetHue", Method(&SaturationBrightnessSquare::SetHue)})
DEFINE_METHODS(ColorIndicator, Behaviour, {"SetColor", Method(&ColorIndicator::SetColor)},
               {"OnColorChange", Method(&ColorIndicator::OnColorChange)},
               {"SetHue", Method(&ColorIndicator::SetHue)})

namespace {

// The area given explicitly wins, then the widget on the same object. With neither the result is
// null, which callers must check.
Widget* AreaOf(const Ref<Widget>& area, const Component& self) {
  if (Widget* w = area.get()) return w;
  return self.GetComponent<Widget>().get();
}

}  // namespace

namespace UI {

std::optional<Vector2> NormalizedPointAt(const Widget& area, Vector2 screen) {
  Ref<WidgetCamera> cam = CameraOf(area.gameObject());
  if (!cam) return std::nullopt;
  // Going through the area's local space takes its position, rotation and scale out of the result.
  Vector3 local = area.transform().InverseTransformPoint(cam->ScreenToWorldPoint(screen));
  Rect r = area.localRect();
  // A point outside sticks to the nearest edge: with lo -50 and size 200, 100 gives 0.75 and 300
  // gives 1. An area without size gives 0 instead of a division by zero.
  auto across = [](float v, float lo, float size) {
    return size > 0 ? std::clamp((v - lo) / size, 0.0f, 1.0f) : 0;
  };
  return Vector2{across(local.x, r.xMin(), r.width), across(local.y, r.yMin(), r.height)};
}

// The reverse of NormalizedPointAt: with a low edge of -50 and a width of 200, 0.75 lands at local
// x 100. The result is set as a world position, so the knob need not be a child of the area.
void PlaceAtNormalizedPoint(const Widget& area, Transform& knob, Vector2 p) {
  Rect r = area.localRect();
  Vector3 local{r.xMin() + r.width * std::clamp(p.x, 0.0f, 1.0f),
                r.yMin() + r.height * std::clamp(p.y, 0.0f, 1.0f), 0};
  knob.set_position(area.transform().TransformPoint(local));
}

}  // namespace UI

// Only x is used; the knob stays at half height. This works even when draggable is false, which
// blocks the pointer alone.
void HueStrip::SetDragPoint(Vector3 point) {
  Widget* a = AreaOf(area, *this);
  if (a && knob) UI::PlaceAtNormalizedPoint(*a, *knob, {point.x, 0.5f});
}

void HueStrip::DragTo(Vector2 screen) {
  Widget* a = AreaOf(area, *this);
  if (!draggable || !a) return;
  std::optional<Vector2> p = UI::NormalizedPointAt(*a, screen);
  if (!p) return;
  if (knob) UI::PlaceAtNormalizedPoint(*a, *knob, {p->x, 0.5f});
  // The position goes out as the x of a vector, the same form SetDragPoint takes.
  gameObject().SendMessage("MyOnDrag", Vector3{p->x, 0, 0},
                           GameObject::SendOptions::DontRequireReceiver);
}

void HueStrip::OnPress(bool down) {
  if (down) DragTo(UI::Pointer::position());
}

// The drag's delta is ignored in favour of the pointer's position, so the knob cannot drift away
// from the pointer.
void HueStrip::OnDrag(Vector2) { DragTo(UI::Pointer::position()); }

void HueStrip::Fields(FieldVisitor& v) {
  Field(v, "area", area);
  Field(v, "knob", knob);
  Field(v, "draggable", draggable);
}

void SaturationBrightnessSquare::SetColor(HsbColor color) {
  color_ = color;
  // Called for the tint, which has to follow the new hue; the knob then shows saturation across
  // and brightness upward.
  SetHue(color.h);
  Widget* a = AreaOf(area, *this);
  if (a && knob) UI::PlaceAtNormalizedPoint(*a, *knob, {color.s, color.b});
}

void SaturationBrightnessSquare::SetHue(float hue) {
  color_.h = hue;
  // Full saturation and brightness show the pure hue, while the tint widget keeps its own alpha.
  if (tint) tint->color = HsbColor{hue, 1, 1, tint->color.a}.ToColor();
}

void SaturationBrightnessSquare::DragTo(Vector2 screen) {
  Widget* a = AreaOf(area, *this);
  if (!draggable || !a) return;
  std::optional<Vector2> p = UI::NormalizedPointAt(*a, screen);
  if (!p) return;
  color_.s = p->x;
  color_.b = p->y;
  if (knob) UI::PlaceAtNormalizedPoint(*a, *knob, *p);
  // The picker's parts are siblings: the whole picker hears the new point.
  GameObject* picker = gameObject().parent() ? gameObject().parent() : &gameObject();
  // The point carries saturation in x and brightness in y. Without a parent the broadcast starts
  // at the square itself.
  picker->BroadcastMessage("SetSaturationBrightness", *p,
                           GameObject::SendOptions::DontRequireReceiver);
}

void SaturationBrightnessSquare::OnPress(bool down) {
  if (down) DragTo(UI::Pointer::position());
}

void SaturationBrightnessSquare::OnDrag(Vector2) { DragTo(UI::Pointer::position()); }

void SaturationBrightnessSquare::Fields(FieldVisitor& v) {
  Field(v, "area", area);
  Field(v, "knob", knob);
  Field(v, "tint", tint);
  Field(v, "draggable", draggable);
}

void ColorIndicator::SetColor(HsbColor color) {
  // Kept even when there is no widget to colour, because SetHue builds on it.
  color_ = color;
  Widget* w = target ? target.get() : GetComponent<Widget>().get();
  if (w) w->color = color.ToColor();
}

// Replaces the hue alone; the other parts of the last colour stay as they were.
void ColorIndicator::SetHue(float hue) {
  HsbColor c = color_;
  c.h = hue;
  SetColor(c);
}

}  // namespace platform
