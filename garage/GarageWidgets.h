#pragma once
// Small widget chores every garage menu repeats: null-safe show and hide, the fade-in of a panel
// (alpha 0, its alpha tween restarted, shown) and the active colour of one button in a group.
#include <initializer_list>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

// Shows or hides the object when it is set.
void SetActive(const Ref<GameObject>& object, bool active);
// The alpha of the panel (or, without one, the widget) on the object itself.
void SetWidgetAlpha(const Ref<GameObject>& object, float alpha);
// Alpha 0, the object's alpha tween restarted, then shown: how a garage panel appears.
void ShowWithFade(const Ref<GameObject>& object);
// Enables or disables the button when it is set.
void SetEnabled(const Ref<Button>& button, bool enabled);

// Button `activeIndex` of the group takes `active` as its normal colour and the others `inactive`;
// an index outside the group leaves every colour as it is.
void ColorButtonGroup(std::initializer_list<Ref<Button>> group, int activeIndex, Color active,
                      Color inactive);

}  // namespace game
