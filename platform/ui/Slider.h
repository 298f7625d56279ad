#pragma once
// A value between minValue and maxValue (0 and 1 unless set) shown by a foreground bar (a filled
// sprite takes the normalised value as its fill) and a thumb. Pressing or dragging on the slider's
// hit box sets the value under the pointer unless the thumb's dragging is switched off. Every
// change runs `onChange`.
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/HandlerList.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class Widget;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public WidgetListener {
  COMPONENT(Slider)

 public:
  Ref<Widget> foreground;
  Ref<Transform> thumb;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0, maxValue = 1;
  int numberOfSteps = 0;  // 0 or 1: continuous; n: n evenly spaced values from min to max
  bool thumbDraggable = true;
  HandlerList onChange;

  // The slider whose handlers are running.
  static Ref<Slider> current;

  float value() const;
  // Clamped to the range and snapped to the steps; runs onChange when the value changes.
  void set_value(float v);
  // The value as 0..1 across the range.
  float normalizedValue() const { return value_; }
  void set_normalizedValue(float v);
  // The normalised value a screen point stands for (along the foreground, or this widget).
  float NormalizedValueAt(Vector2 screen) const;
  // Puts the fill and the thumb where the value says.
  void UpdateVisuals();

  void Start() override { UpdateVisuals(); }
  void OnPress(bool down) override;
  void OnDrag(Vector2 delta) override;
  void Fields(FieldVisitor& v) override;

 private:
  Widget* Track() const;
  float value_ = 1;  // normalised
};

}  // namespace platform

ENUM_NAMES(platform::SliderDirection, {platform::SliderDirection::LeftToRight, "LeftToRight"},
           {platform::SliderDirection::RightToLeft, "RightToLeft"},
           {platform::SliderDirection::BottomToTop, "BottomToTop"},
           {platform::SliderDirection::TopToBottom, "TopToBottom"})
