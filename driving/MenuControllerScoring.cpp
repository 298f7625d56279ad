// Drift and jump scoring: popup titles, closing and banking a score, best scores, the nitro
// refill and the cash bonus.
#include <algorithm>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/math/Mathf.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/LayoutRect.h"

namespace game {

namespace {

// Turns the running scoreToShow into popup titles, saved bests, nitro and cash. StartedScore opens
// the popup, JumpedScore and DriftingScore refresh it, and FinishedJumpScore or FinishedScore
// banks the result. The banking steps all read scoreToShow, so it is zeroed last. A cash bonus
// runs alongside: a good title or a bonus area opens it, CashBonusArea values it and ExitCashBonus
// pays it.
const Color kYellow(1, 0.92f, 0.016f, 1), kGrey(0.5f, 0.5f, 0.5f, 1);

void Show(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The bands in test order; the last that holds wins, none keeps the old title.
std::optional<ScoreTitle> LastBand(std::initializer_list<std::pair<bool, ScoreTitle>> bands) {
  std::optional<ScoreTitle> title;
  for (const auto& [holds, band] : bands)
    if (holds) title = band;
  return title;
}

}  // namespace

// At 60 the bands above 10, 20 and 50 all hold, and the last of them gives "AMAZING JUMP!".
// Exactly 10 matches no band, so the title already on screen stays.
std::optional<ScoreTitle> MenuController::JumpTitle(float s) {
  return LastBand({{s < 10, {"JUMP", Color::white}},
                   {s > 10, {"GOOD JUMP!", kYellow}},
                   {s > 20, {"AWESOME JUMP!", Color::green}},
                   {s > 50, {"AMAZING JUMP!", Color::red}},
                   {s > 100, {"INSANE JUMP!", Color::magenta}},
                   {s > 200, {"OUTRAGEOUS JUMP!", Color::cyan}},
                   {s > 300, {"YOU ARE FLYING!", kGrey}}});
}

// From 5 up to and including 20 no band holds, so a drift growing from 3 to 12 keeps showing
// "DRIFT".
std::optional<ScoreTitle> MenuController::DriftTitle(float s) {
  return LastBand({{s < 5, {"DRIFT", Color::white}},
                   {s > 20, {"GOOD DRIFT!", kYellow}},
                   {s > 50, {"AWESOME DRIFT!", Color::green}},
                   {s > 100, {"AMAZING DRIFT!", Color::red}},
                   {s > 200, {"INSANE DRIFT!", Color::magenta}},
                   {s > 500, {"OUTRAGEOUS DRIFT!", Color::cyan}},
                   {s > 1000, {"WOW!!!", Color::red}}});
}

// Pays only for what was drifted since the bonus opened: a score of 80 with a start at 21 gives
// 118.
int MenuController::DriftBonusCash(float score, float startedAt) {
  return Mathf::RoundToInt((score - startedAt) * 2);
}
// Counts the whole jump, not just the part after the bonus opened; 12.3 gives 123.
int MenuController::JumpBonusCash(float score) { return Mathf::RoundToInt(score * 10); }

void MenuController::StartedScore() {
  if (scorePopupParent) {
    // A fade left running from the last popup would hide this one.
    if (const auto fade = scorePopupParent->GetComponent<AlphaTween>()) fade->set_enabled(false);
    if (const auto rect = scorePopupParent->GetComponent<LayoutRect>()) rect->set_alpha(1);
    scorePopupParent->SetActive(true);
    TheManager::ScaleTweener(scorePopupParent);
  }
  auto scale = [&](float s) {
    if (scorePopupParentScale) scorePopupParentScale->transform().set_localScale({s, s, s});
  };
  if (driftEventMode) {
    scale(1.2f);
    // Driving the wrong way in a drift event hides the popup opened above and discards the score.
    if (wrongWay) {
      Show(scorePopupParent, false);
      scoreToShow = 0;
    }
  }
  // Runs after the drift event's step, so its larger scale wins when both apply. jumpXStarted
  // tells JumpXCo that a jump did begin and makes FinishedJumpScore judge it.
  if (jumpXActivated) {
    jumpXStarted = true;
    scale(1.4f);
    Show(jumpXStartedParent, true);
  }
  if (!driftEventMode && !jumpXActivated) scale(1);
}

void MenuController::ApplyTitle(const std::optional<ScoreTitle>& title, bool goodBandHolds) {
  if (title && scoreTypeLabel) {
    scoreTypeLabel->text = title->text;
    scoreTypeLabel->color = title->color;
  }
  // The "GOOD" band's step runs whenever it holds, even when a later band overwrites its title.
  if (goodBandHolds && !cashBonusActive) {
    cashBonusActive = true;
    bonusStartedScore = scoreToShow;
  }
  if (scoreLabel) scoreLabel->text = Format(scoreToShow, "n0") + " m";
}

void MenuController::JumpedScore() { ApplyTitle(JumpTitle(scoreToShow), scoreToShow > 10); }

void MenuController::DriftingScore() {
  if (scoreLabel) scoreLabel->color = Color::white;
  // The "DRIFT" and "GOOD DRIFT!" bands hide the multiplier; the later bands do not show it again.
  const bool driftBand = scoreToShow < 5, goodBand = scoreToShow > 20;
  if ((driftBand || goodBand) && driftMultiplierLabel)
    driftMultiplierLabel->gameObject().SetActive(false);
  ApplyTitle(DriftTitle(scoreToShow), goodBand);
}

void MenuController::ShowBest(float score, const char* text) {
  // A speed camera's card or a starter's entry card holds the middle of the screen until it
  // closes; the best is saved all the same.
  for (const auto& card : {speedCapturedParent, tooSlowParent, eventTriggerParent})
    if (card && card->activeInHierarchy()) return;
  Show(bestScoreParent, true);
  TheManager::AlphaTweener(bestScoreParent);
  TheManager::AlphaTweener(bestScoreEffect);
  TheManager::ScaleTweener(bestScoreEffect);
  if (bestScoreLabel) bestScoreLabel->text = Format(score, "n0");
  if (bestScoreTextLabel) bestScoreTextLabel->text = text;
}

void MenuController::EndCashBonus() {
  // Lowering the flag at once means a second call does not start another payout.
  if (!cashBonusActive) return;
  cashBonusActive = false;
  StartCoroutine(ExitCashBonus());
}

void MenuController::FinishedJumpScore() {
  EndCashBonus();
  // The score is in metres, so a jump of 250 adds 0.25.
  jumpKM += scoreToShow / 1000;
  if (scoreToShow >= 1) ExtraNos();
  // Only a strictly longer jump replaces the record, which is stored per car; an equal one is
  // neither saved nor announced.
  if (scoreType == "jump" && scoreToShow > bestJumpScore) {
    bestJumpScore = scoreToShow;
    Saved::Set(keys::car::BestJump.For(TheManager::currentCarID), scoreToShow);
    ShowBest(scoreToShow, "BEST JUMP!");
  }
  // Success needs more than the required distance, so exactly 50 against a required 50 fails.
  // JumpXFailed reports scoreToShow, another reason why it is cleared only afterwards.
  if (jumpXStarted) {
    Show(jumpXStartedParent, false);
    if (scoreToShow > requiredMeter) {
      FinishedEvent();
    } else {
      Show(jumpXFailedParent, true);
      TheManager::AlphaTweener(jumpXFailedParent);
      JumpXFailed();
    }
    jumpXStarted = false;
  }
  scoreToShow = 0;
}

// Distance, event points and the best count for drifts only, while the nitro refill is given for
// any score type of at least 1.
void MenuController::FinishedScore() {
  EndCashBonus();
  if (scoreType == "drift") {
    driftKM += scoreToShow / 1000;
    if (driftEventMode) {
      currentDriftPoints += scoreToShow;
      SetDriftExtremeDashboard();
    }
    if (scoreToShow > bestDriftScore) {
      bestDriftScore = scoreToShow;
      Saved::Set(keys::car::BestDrift.For(TheManager::currentCarID), scoreToShow);
      ShowBest(scoreToShow, "BEST DRIFT!");
    }
  }
  if (scoreToShow >= 1) ExtraNos();
  scoreToShow = 0;
}

Routine MenuController::FinalizeDrifting() {
  co_await Wait(1);
  // Checked again after the wait, so a drift resumed within that second carries on with the same
  // score. The driftActivated test stops a second pending routine from banking the drift twice.
  if (!vehicleController || vehicleController->isDrifting() || !driftActivated) co_return;
  FinishedScore();
  driftActivated = false;
  // Drift extreme mode keeps the drift handling on between drifts; otherwise the friction is
  // refreshed once both flags are down.
  if (TheManager::driftExtremeMode) co_return;
  TheManager::driftMode = false;
  vehicleController->driftMode = false;
  vehicleController->RefreshFriction();
}

void MenuController::CashBonusAreaEnter() {
  cashBonusActive = true;
  // Moves the baseline even if a title has already opened a bonus: entering at 40 and drifting to
  // 100 pays (100 - 40) * 2 = 120.
  bonusStartedScore = scoreToShow;
}

void MenuController::CashBonusAreaExit() {
  cashBonusActive = false;
  StartCoroutine(ExitCashBonus());
}

// Recalculates the full amount on each call instead of adding to it, so repeated calls do not
// inflate the bonus. Any other score type leaves the last amount standing.
void MenuController::CashBonusArea() {
  if (scoreType == "drift")
    bonusCashTemp = DriftBonusCash(scoreToShow, bonusStartedScore);
  else if (scoreType == "jump")
    bonusCashTemp = JumpBonusCash(scoreToShow);
  else
    return;
  if (bonusCashLabel) bonusCashLabel->text = Format(bonusCashTemp, "n0");
}

Routine MenuController::ExitCashBonus() {
  TheManager::PositionTweener(bonusCashPivot);
  TheManager::AlphaTweener(bonusCashPivot);
  // Paid and zeroed before the wait, so starting the routine again during that second adds nothing
  // unless CashBonusArea has set a new amount.
  Saved::Add(keys::Cash, bonusCashTemp);
  bonusCashTemp = 0;
  co_await Wait(1);
  Show(cashBonusParent, false);
}

// Refills half the score, limited to the free room: with a tank of 150 holding 130, a score of 60
// offers 30 but adds 20.
void MenuController::ExtraNos() {
  if (!vehicleController) return;
  const float room = TheManager::maxNosTank - vehicleController->nitroAmount;
  // A full tank shows no label, and the clamp below needs an upper bound that is not under zero.
  if (room <= 0) return;
  extraNos = std::clamp(scoreToShow * 0.5f, 0.0f, room);
  if (extraNosLabel) {
    extraNosLabel->text = "+" + Format(extraNos, "n0");
    extraNosLabel->gameObject().SetActive(true);
    const Ref<GameObject> label(&extraNosLabel->gameObject());
    TheManager::AlphaTweener(label);
    TheManager::PositionTweener(label);
  }
  vehicleController->nitroAmount += extraNos;
}

void MenuController::DisableScorePopup() { Show(scorePopupParent, false); }
void MenuController::DisableGeneralScore() { Show(generalScoreParent, false); }
void MenuController::DisableExtraNosLabel() {
  if (extraNosLabel) extraNosLabel->gameObject().SetActive(false);
}
void MenuController::DisableBestScore() { Show(bestScoreParent, false); }

}  // namespace game
