// The challenge boosts, one diamond each: extra time (time trial, street show), the parkour
// skip to the next gate and double drift points for 10 s. Without a diamond the shop opens and
// nothing is given or taken; outside a running challenge a boost does nothing.
#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/SliderDecreaseValueOverTime.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "platform/text/NumberFormat.h"

namespace game {

using namespace challenge_widgets;

namespace {
constexpr float kDoubleDriftSeconds = 10;  // one diamond's worth
void TakeDiamond() { Saved::Add(keys::Diamond, -1); }
}  // namespace

bool MenuController::HasBoostDiamond() {
  if (Saved::Get(keys::Diamond) > 0) return true;
  OpenMarket();
  return false;
}

void MenuController::ShowBoostMessage(const std::string& text) {
  Show(extraTimeParent, true);
  TheManager::AlphaTweener(extraTimePivot);
  TheManager::PositionTweener(extraTimePivot);
  SetText(extraTimeLabel, text);
}

void MenuController::AddExtraTime() {
  if (runOutcome != RunOutcome::Running || !HasBoostDiamond()) return;
  TakeDiamond();
  UpdateTopBar();
  const float seconds = float(eventLevelNoZero * 5);
  if (timerClass) timerClass->time += seconds;
  ShowBoostMessage("EXTRA TIME:  +" + ToShortest(seconds) + " SECONDS!");
}

void MenuController::ExtraTime() { AddExtraTime(); }

void MenuController::ExtraTimeSmash() { AddExtraTime(); }

void MenuController::NextParkourCheckpoint() {
  if (runOutcome != RunOutcome::Running || RunKind().boost() != ChallengeKind::Boost::GateSkip ||
      checkpoints.empty())
    return;
  if (!HasBoostDiamond()) return;
  MoveCheckpointCollider();  // the marker's gate reached: the last one finishes the parkour
  ReturnParkour();           // onto that gate
  TakeDiamond();
  UpdateTopBar();
  ShowBoostMessage("MOVED TO THE NEXT CHECKPOINT!");
}

void MenuController::DoubleDrift() {
  if (runOutcome != RunOutcome::Running || !HasBoostDiamond()) return;
  TakeDiamond();
  UpdateTopBar();
  if (doubleDriftCo) StopCoroutine(doubleDriftCo);
  doubleDriftCo = StartCoroutine(DoubleDriftPoints());
}

// Every end of the run stops this routine and puts the multiplier back (StopRunClocks).
Routine MenuController::DoubleDriftPoints() {
  if (doubleDriftSlider) doubleDriftSlider->set_value(1);
  driftMultiplier = 2;
  Show(doubleDriftButton, false);
  Show(doubleDriftParent, true);
  if (!doubleDriftSliderDecrease && doubleDriftSlider)
    doubleDriftSliderDecrease = doubleDriftSlider->GetComponent<SliderDecreaseValueOverTime>();
  if (doubleDriftSliderDecrease) doubleDriftSliderDecrease->time = kDoubleDriftSeconds;
  co_await Wait(kDoubleDriftSeconds);
  Show(doubleDriftButton, true);
  Show(doubleDriftParent, false);
  driftMultiplier = 1;
}

void MenuController::DisableExtraTimeParent() { Show(extraTimeParent, false); }

}  // namespace game
