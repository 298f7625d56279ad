/*
 * Installs one click listener on the Button class while enabled, so buttons need no wiring of
 * their own.
 */
#include "core/ButtonClickSound.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace game {

void ButtonClickSound::OnEnable() {
  Ref<ButtonClickSound> self(this);
  Button::SetClickListener([self](Button& button) {
    // Checked at each click, because the references may be empty; without a source or clip the
    // click passes silently.
    if (!self || !self->source || !self->clip) return;
    const auto& silent = self->silent;
    // Buttons are matched by object identity, not by name.
    if (std::any_of(silent.begin(), silent.end(),
                    [&](const Ref<GameObject>& g) { return g.get() == &button.gameObject(); }))
      return;
    self->source->PlayOneShot(self->clip, self->volume);
  });
}

void ButtonClickSound::OnDisable() { Button::SetClickListener(nullptr); }

void ButtonClickSound::Fields(FieldVisitor& v) {
  Field(v, "source", source);
  Field(v, "clip", clip);
  Field(v, "volume", volume);
  Field(v, "silent", silent);
}

}  // namespace game
