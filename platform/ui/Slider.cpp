/*
 * Keeps the value as a 0..1 fraction in value_ and converts to and from minValue..maxValue at the
 * edges. Pointer input goes through NormalizedValueAt into set_normalizedValue, where a change is
 * clamped, snapped, drawn and then announced. UpdateVisuals runs the same track mapping the other
 * way to place the thumb.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {
namespace {

bool Horizontal(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Inverted(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

Ref<Slider> Slider::current;

Widget* Slider::Track() const {
  if (Widget* w = foreground.get()) return w;
  return GetComponent<Widget>().get();
}

float Slider::value() const { return minValue + (maxValue - minValue) * value_; }

void Slider::set_value(float v) {
  float range = maxValue - minValue;
  // An empty range has no fractions to divide into, so any value becomes 0.
  set_normalizedValue(range != 0 ? (v - minValue) / range : 0);
}

void Slider::set_normalizedValue(float v) {
  // NaN compares unequal to everything, so it would pass the change test below and run onChange
  // each time.
  if (std::isnan(v)) v = 0;
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) {
    float n = static_cast<float>(numberOfSteps - 1);
    // With 5 steps n is 4, so 0.6 becomes round(2.4) / 4 = 0.5. The change test comes after
    // snapping, so dragging within one step runs no handlers.
    v = std::round(v * n) / n;
  }
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  InvokeAsCurrent(onChange, current, *this);
}

float Slider::NormalizedValueAt(Vector2 screen) const {
  Widget* track = Track();
  Ref<WidgetCamera> cam = UI::CameraOf(gameObject());
  // Returning the present value makes a press without a track or camera change nothing.
  if (!track || !cam) return value_;
  Vector3 world = cam->ScreenToWorldPoint(screen);
  Vector3 local = track->transform().InverseTransformPoint(world);
  Rect r = track->localRect();
  bool h = Horizontal(direction);
  float lo = h ? r.xMin() : r.yMin(), size = h ? r.width : r.height;
  float t = size > 0 ? ((h ? local.x : local.y) - lo) / size : 0;
  // Not clamped here; set_normalizedValue does that. On a track from -50 to 50, local x 25 gives
  // 0.75, or 0.25 for RightToLeft.
  return Inverted(direction) ? 1 - t : t;
}

void Slider::UpdateVisuals() {
  if (Sprite* fill = dynamic_cast<Sprite*>(foreground.get())) fill->set_fillAmount(value_);
  Widget* track = Track();
  Transform* t = thumb.get();
  if (!track || !t) return;
  Rect r = track->localRect();
  float f = Inverted(direction) ? 1 - value_ : value_;
  Vector2 c = r.center();
  Vector3 local = Horizontal(direction) ? Vector3{r.xMin() + r.width * f, c.y, 0}
                                        : Vector3{c.x, r.yMin() + r.height * f, 0};
  // Placed through world space, so the thumb need not be a child of the track.
  t->set_position(track->transform().TransformPoint(local));
}

void Slider::OnPress(bool down) {
  if (down && thumbDraggable) set_normalizedValue(NormalizedValueAt(UI::Pointer::position()));
}

void Slider::OnDrag(Vector2) {
  if (thumbDraggable) set_normalizedValue(NormalizedValueAt(UI::Pointer::position()));
}

void Slider::Fields(FieldVisitor& v) {
  Field(v, "foreground", foreground);
  Field(v, "thumb", thumb);
  Field(v, "direction", direction);
  Field(v, "minValue", minValue);
  Field(v, "maxValue", maxValue);
  Field(v, "numberOfSteps", numberOfSteps);
  Field(v, "thumbDraggable", thumbDraggable);
  float shown = value();
  Field(v, "value", shown);  // in the range, like the value the game sets
  // Uses the limits as visited above, so these must come before the value: 50 in 0..200 is stored
  // as 0.25. Written straight to value_, it runs no handlers.
  float range = maxValue - minValue;
  float n = range != 0 ? (shown - minValue) / range : 0;
  value_ = std::isnan(n) ? 0.0f : Mathf::Clamp01(n);
  Field(v, "onChange", onChange.handlers);
}

}  // namespace platform
