/*
 * Null-tolerant helpers for showing, fading, enabling and colouring widgets, shared by the
 * garage's menus.
 */
#include "garage/GarageWidgets.h"

#include "core/TheManager.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace game {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetWidgetAlpha(const Ref<GameObject>& object, float alpha) {
  if (!object) return;
  if (auto panel = object->GetComponent<Panel>())
    panel->set_alpha(alpha);
  else if (auto widget = object->GetComponent<Widget>())
    widget->set_alpha(alpha);
}

void ShowWithFade(const Ref<GameObject>& object) {
  if (!object) return;
  // Alpha goes to 0 before the object is shown, so it does not appear at full strength for a
  // moment ahead of its fade.
  SetWidgetAlpha(object, 0);
  TheManager::AlphaTweener(object);
  object->SetActive(true);
}

void SetEnabled(const Ref<Button>& button, bool enabled) {
  if (button) button->set_isEnabled(enabled);
}

void ColorButtonGroup(std::initializer_list<Ref<Button>> group, int activeIndex, Color active,
                      Color inactive) {
  if (activeIndex < 0 || activeIndex >= static_cast<int>(group.size())) return;
  int index = 0;
  for (const Ref<Button>& button : group) {
    if (button) button->set_defaultColor(index == activeIndex ? active : inactive);
    // An unset button still uses up its index, so the others keep their places in the group.
    ++index;
  }
}

}  // namespace game
