#include "platform/ui/Toggle.h"

#include "platform/scene/World.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform {

Ref<Toggle> Toggle::current;

Ref<Toggle> Toggle::GetActiveToggle(int group) {
  for (const Ref<Toggle>& t : FindObjectsOfType<Toggle>(true))
    if (t->group == group && t->value_) return t;
  return {};
}

void Toggle::Awake() {
  value_ = startsActive;
  Show();
}

void Toggle::Show() {
  Widget* w = activeSprite.get();
  if (!w) return;
  // A group (an object with a panel, such as a menu) is shown and hidden whole, so nothing of
  // it takes a touch while the toggle is off.
  if (w->GetComponent<Panel>()) {
    w->gameObject().SetActive(value_);
    return;
  }
  w->set_alpha(value_ ? 1.0f : 0.0f);
}

void Toggle::set_value(bool on) {
  if (on == value_) return;
  value_ = on;
  Show();
  if (on && group != 0)
    for (const Ref<Toggle>& t : FindObjectsOfType<Toggle>(true))
      if (t.get() != this && t->group == group) t->set_value(false);
  InvokeAsCurrent(onChange, current, *this);
}

void Toggle::OnClick() {
  if (!isActiveAndEnabled()) return;
  if (value_ && group != 0 && !optionCanBeNone) return;
  set_value(!value_);
}

void Toggle::Fields(FieldVisitor& v) {
  Field(v, "group", group);
  Field(v, "startsActive", startsActive);
  Field(v, "optionCanBeNone", optionCanBeNone);
  Field(v, "activeSprite", activeSprite);
  Field(v, "onChange", onChange.handlers);
}

}  // namespace platform
