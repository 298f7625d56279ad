#include "driving/TimerObject.h"

#include "challenges/ChallengeRules.h"
#include "driving/MenuController.h"
#include "platform/runtime/Time.h"

namespace game {

void TimerObject::Update() {
  if (!mc) return;
  if (time > 0) {
    time -= Time::deltaTime();
    if (mc->currentTimerLabel) mc->currentTimerLabel->text = TimerText(time);
  }
  if (time <= 0) {
    if (mc->currentTimerLabel) mc->currentTimerLabel->text = TimerText(0);
    gameObject().SetActive(false);  // before the failure, so it fails once whatever it does
    mc->FailedEvent();
  }
}

}  // namespace game
