#pragma once
// The small widget steps the challenge screens repeat: show or hide a widget that may be
// missing from the scene, fade one in from alpha 0, label it, enable a button.
#include <string>

#include "core/Prelude.h"
#include "core/TheManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRect.h"

namespace game::challenge_widgets {

inline void Show(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
inline void Show(const Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
inline void SetAlpha(const Ref<GameObject>& object, float alpha) {
  if (!object) return;
  if (const auto rect = object->GetComponent<LayoutRect>()) rect->set_alpha(alpha);
}
// Shown from alpha 0 with its alpha tween restarted.
inline void FadeIn(const Ref<GameObject>& object) {
  if (!object) return;
  SetAlpha(object, 0);
  object->SetActive(true);
  TheManager::AlphaTweener(object);
}
inline void SetText(const Ref<Label>& label, const std::string& text) {
  if (label) label->text = text;
}
// The label on the first child of `object` (the continue buttons carry theirs there).
inline void SetChildText(const Ref<GameObject>& object, const std::string& text) {
  if (!object) return;
  if (const auto child = object->transform().GetChild(0))
    if (const auto label = child->GetComponent<Label>()) label->text = text;
}
inline void Enable(const Ref<Button>& button, bool enabled) {
  if (button) button->set_isEnabled(enabled);
}

}  // namespace game::challenge_widgets
