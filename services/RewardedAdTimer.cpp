#include "services/RewardedAdTimer.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

const bool kResetHook = [] {
  Runtime::AddResetHook("RewardedAdTimer", [] {
    RewardedAdTimer::value = 0;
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
  if (++opened != 1) return;
  if (sprite) sprite->set_fillAmount(1);
  if (button) button->set_isEnabled(true);
  value = 1;
  startedTime = Time::time();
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
