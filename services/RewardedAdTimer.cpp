#include "services/RewardedAdTimer.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

const bool kResetHook = [] {
  Runtime::AddResetHook("RewardedAdTimer", [] {
    RewardedAdTimer::value = 1;
    RewardedAdTimer::startedTime = 0;
    RewardedAdTimer::opened = 0;
  });
  return true;
}();

}  // namespace

void RewardedAdTimer::Fields(FieldVisitor& v) {
  Field(v, "sprite", sprite);
  Field(v, "button", button);
}

void RewardedAdTimer::Restart() {
  value = 0;
  startedTime = Time::time();
}

void RewardedAdTimer::Start() {
  (void)kResetHook;
  // The cooldown starts full with the process; a first button started after a prompt's video
  // shows that video's cooldown instead of filling it again.
  ++opened;
}

void RewardedAdTimer::Update() {
  if (value < 1) {
    value = (Time::time() - startedTime) / kCooldownSeconds;
    if (sprite) sprite->set_fillAmount(std::clamp(value, 0.0f, 1.0f));
    if (button) button->set_isEnabled(false);
    return;
  }
  if (button) button->set_isEnabled(true);
  if (sprite) sprite->set_fillAmount(1);
}

}  // namespace game
