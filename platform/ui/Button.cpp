/*
 * Tints a widget by pointer state and runs the click handlers. Press, hover and enabling lead to
 * SetState, which picks a colour and writes it to the widget of tweenTarget or of this object. The
 * normal colour is taken from that widget on first need. One listener shared by all buttons hears
 * a click ahead of the button's own handlers.
 */
#include "platform/ui/Button.h"

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Widget.h"

namespace platform {

Ref<Button> Button::current;

namespace {
std::function<void(Button&)>& ClickListener() {
  static std::function<void(Button&)> listener;
  // The static's initializer runs once, so the reset hook is registered a single time, on first
  // use.
  static bool hooked = [] {
    Runtime::AddResetHook("ui.clickListener", [] { ClickListener() = nullptr; });
    return true;
  }();
  (void)hooked;
  return listener;
}
}  // namespace

void Button::SetClickListener(std::function<void(Button&)> listener) {
  ClickListener() = std::move(listener);
}

Widget* Button::TargetWidget() const {
  GameObject* target = tweenTarget ? tweenTarget.get() : &gameObject();
  return target->GetComponent<Widget>().get();
}

Color Button::defaultColor() const {
  if (!defaultKnown_) {
    if (Widget* w = TargetWidget()) defaultColor_ = w->color;
    // Set even when no widget was found; the normal colour is then white until set_defaultColor
    // changes it.
    defaultKnown_ = true;
  }
  return defaultColor_;
}

void Button::set_defaultColor(Color c) {
  defaultColor_ = c;
  defaultKnown_ = true;
  // In another state the new colour waits until the button returns to normal.
  if (state_ == State::Normal) SetState(State::Normal);
}

// Only the tint changes: the widget keeps its alpha, which fades belong to.
void Button::SetState(State s) {
  // Must come before the write below: the first call reads the widget's colour while it is still
  // untinted.
  Color c = defaultColor();
  state_ = s;
  Widget* w = TargetWidget();
  if (!w) return;
  if (s == State::Hover) c = hover;
  if (s == State::Pressed) c = pressed;
  if (s == State::Disabled) c = disabledColor;
  w->color = {c.r, c.g, c.b, w->color.a};
}

void Button::set_isEnabled(bool value) {
  isEnabled_ = value;
  SetState(value ? State::Normal : State::Disabled);
}

void Button::OnPress(bool down) {
  if (isEnabled()) SetState(down ? State::Pressed : State::Normal);
}

void Button::OnHover(bool over) {
  // Ignored while pressed, so a held button keeps its pressed colour when the pointer slides off.
  if (isEnabled() && state_ != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void Button::OnClick() {
  if (!isEnabled()) return;
  if (const auto& listener = ClickListener()) listener(*this);
  InvokeAsCurrent(onClick, current, *this);
}

void Button::Fields(FieldVisitor& v) {
  Field(v, "tweenTarget", tweenTarget);
  Field(v, "hover", hover);
  Field(v, "pressed", pressed);
  Field(v, "disabledColor", disabledColor);
  Field(v, "isEnabled", isEnabled_);
  Field(v, "onClick", onClick.handlers);
}

}  // namespace platform
