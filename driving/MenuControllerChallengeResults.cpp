// The results after a challenge: the banner, the reward counting up into the wallet in real
// time, the double-reward and nitro offers, the online finishing table and the confetti.
#include <algorithm>
#include <deque>

#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeWidgets.h"
#include "core/CloudSaving.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace challenge_widgets;

namespace {
// Without an advertisement service the answer is false, so the results take their path without an
// offer instead of failing.
bool RewardedReady() {
  return Advertisements::Instance && Advertisements::Instance->IsRewardedRedy();
}
}  // namespace

// Three bursts, at 0, 0.5 and 1 second; there is no half-second wait after the last one.
Routine MenuController::ConfettiCombo() {
  for (int k = 0; k < 3; ++k) {
    if (confetti) confetti->Play();
    if (k < 2) co_await Wait(0.5f);
  }
  co_await NextFrame();
}

// Puts the results widgets back to their starting state, since the same panel serves run after
// run, then hands over to the online or offline check. The mode is read once at the top, so one
// call cannot mix the two paths across its wait.
Routine MenuController::FinishedGameCoroutine(bool finished, bool) {
  const bool online = TheManager::onlineMode;
  if (AnalyticsManager::Instance) {
    // An online run without a record reports nothing; the explicit test below keeps it from being
    // reported with the offline event's data.
    if (online && eventPropertiesOnline)
      AnalyticsManager::Instance->EventCompletedOnline(eventPropertiesOnline->eventType,
                                                       eventPropertiesOnline->eventNo, finished);
    else if (!online)
      AnalyticsManager::Instance->EventCompleted(runEvent.eventType, runEvent.eventNo, finished);
  }
  SetChildText(continueNoThanks, "Continue");
  Show(doubleCashButtonParent, false);
  Show(doubleCashButtonOnlineParent, false);
  Show(finishedTopLeftText, false);
  SetText(finishedCashLabel, "0");
  // Parked 1000 units down until RewardSummary starts its position tween.
  if (finishedCashPivot) finishedCashPivot->transform().set_localPosition({0, -1000, 0});
  Show(continueNoThanks, false);
  Show(finalButtonsParent, false);
  Show(finishedTotalParent, false);
  Enable(eventFinishedContinueButton, true);
  Enable(retryEventButton, true);
  Enable(leaveEventbutton, true);
  Enable(openMarketButton, false);
  Show(gamePlayParent, false);
  // The challenge's dashboard is driving HUD too: left up, it stood under the results' wallet
  // and card (a retry's set-up shows it again; continuing and leaving hide it anyway).
  for (const Ref<GameObject>& dashboard : {timeTrialDashboardParent, parkourDashboardParent,
                                           streetShowDashboardParent, driftExtremeDashboardParent})
    Show(dashboard, false);
  Show(finishedEventCinematicFade, false);

  // Has to be set before either check starts, because RewardSummary reads it for the opening
  // balance and the count-up. An online run without a record gets 0, which skips the count-up.
  totalReward = online ? (eventPropertiesOnline ? eventPropertiesOnline->cashReward : 0)
                       : runEvent.cashReward;
  Show(flashEvent, true);
  TheManager::AlphaTweener(flashEvent);
  co_await WaitRealtime(0.1f);
  ResetCarInputs();
  // Pulled after the inputs are reset, so the brake is the last input written here. It holds the
  // car behind the results until the next GO or DisableNextLeagueParent releases it.
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 1;
  TheManager::ScaleTweener(eventFinishedScalePivot);
  if (online) {
    StartCoroutine(FinishOnlineCheck(finished));
    // The table is filled for a failed run as well as for a won one.
    FillOnlineTable();
  } else {
    StartCoroutine(FinishCheck(finished));
  }
}

// Fills the table from the top in three bands: drivers who finished, the player, then drivers
// still on the road. Each row shows the reward divided by its place in whole numbers. With a
// reward of 1000 and two finishers the rows read 1000, 500, 333 for the player and 250 for the
// next driver.
void MenuController::FillOnlineTable() {
  if (!gpm) return;
  const int reward = eventPropertiesOnline ? eventPropertiesOnline->cashReward : 0;
  // The shorter label list sets the limit, with four at most, so an index below rows is valid in
  // both lists.
  const int rows = static_cast<int>(std::min({namesTxt.size(), scoresTxt.size(), std::size_t{4}}));
  if (rows == 0) return;
  std::vector<std::string>& done = gpm->CompleteList;
  const std::string me = CloudSaving::Instance ? CloudSaving::Instance->username : "";
  // The cars still driving, by their drivers' names in the room's order (the player's own car
  // is the "YOU" row); a row nobody takes keeps its blank "--".
  std::deque<std::string> waiting;
  if (const OnlineCarManager* room = OnlineCarManager::Instance.get())
    for (int seat = 0; seat < std::min(room->GetCarCount(), rows); ++seat) {
      if (room->IsPlayersOwn(seat)) continue;
      std::string name = room->DriverName(seat);
      // A driver who has finished already has a place in the upper band; queued here too, the name
      // would appear twice.
      if (std::find(done.begin(), done.end(), name) == done.end()) waiting.push_back(std::move(name));
    }
  // The player's row is the place after those who finished, kept within the table.
  const int n = std::min(static_cast<int>(done.size()), rows - 1);
  // With five finishers and four rows, n is 3: the first three finishers are listed and the player
  // takes the last row, which shows a quarter of the reward.
  for (int i = 0; i < n; ++i) {
    SetText(namesTxt[i], done[i]);
    SetText(scoresTxt[i], std::to_string(reward / (i + 1)));
  }
  SetText(namesTxt[n], me.empty() ? "" : "YOU :");
  if (namesTxt[n]) namesTxt[n]->color = Color(0, 1, 0, 1);
  SetText(scoresTxt[n], std::to_string(reward / (n + 1)));
  // What joins the list is the text of the label, not the user name. From here on the size of the
  // list counts the player as well.
  if (namesTxt[n]) done.push_back(namesTxt[n]->text);
  // Stops at the end of the table or when the queue runs dry, whichever comes first.
  for (int row = n + 1; row < rows && !waiting.empty(); ++row) {
    SetText(namesTxt[row], waiting.front());
    waiting.pop_front();
    SetText(scoresTxt[row], std::to_string(reward / (row + 1)));
  }
}

void MenuController::ShowDoubleCashOffer() {
  FadeIn(doubleCashButtonParent);
  FadeIn(doubleCashButtonOnlineParent);
  TheManager::ScaleTweener(doubleCashButtonParent);
  TheManager::ScaleTweener(doubleCashButtonOnlineParent);
  SetChildText(doubleCashNoThanks, "No Thanks");
}

// Both checks await this routine, so no offer or continue button appears before the count-up is
// over. The waits come to about 4.3 seconds, and the count adds two more; with no reward it ends
// before the count.
Routine MenuController::RewardSummary(Ref<GameObject> box) {
  Show(finishedParent, true);
  Show(finishedTextParent, true);
  co_await WaitRealtime(3);
  Show(flashEvent, true);
  TheManager::AlphaTweener(flashEvent);
  co_await WaitRealtime(0.1f);
  Show(finishedTextParent, false);
  Show(box, true);
  TheManager::ScaleTweener(eventFinishedScalePivot);
  Show(finishedTopLeftText, true);
  Show(topBarParent, true);
  // Offline, SaveEvent has already put the whole reward in the wallet, so taking it off gives the
  // balance to count up from: 1500 stored with a reward of 500 starts at 1,000.
  const int before = Saved::Get(keys::Cash) - totalReward;
  SetText(cashLabel, Format(before, "n0"));
  SetText(diamondLabel, Format(Saved::Get(keys::Diamond), "n0"));
  co_await WaitRealtime(0.2f);
  TheManager::PositionTweener(finishedCashPivot);
  co_await WaitRealtime(1);
  if (totalReward == 0) co_return;
  TheManager::ScaleTweener(finishedCashPivot);
  TheManager::ColorTweener(cashBackground);
  // Real time, so the count-up takes two seconds at any time scale.
  for (float f = 0; f < 1; f += Time::unscaledDeltaTime() * 0.5f) {
    // Both labels run off the same fraction. Halfway through a reward of 500 on a balance of 1000
    // they show 250 and 1,250.
    SetText(finishedCashLabel, Format(std::clamp(f * totalReward, 0.0f, float(totalReward)), "n0"));
    SetText(cashLabel, Format(f * totalReward + before, "n0"));
    co_await NextFrame();
  }
  // The loop ends without drawing the full amount, so the exact reward and the stored balance are
  // written once more here.
  SetText(finishedCashLabel, Format(totalReward, "n0"));
  SetText(cashLabel, Format(Saved::Get(keys::Cash), "n0"));
}

// A win runs the summary, then offers the doubled reward if an ad is ready, or the plain continue
// button if not. A loss shows the failure panel, then the nitro offer or the final buttons.
Routine MenuController::FinishCheck(bool finished) {
  if (finished) {
    co_await RewardSummary(finishedTotalParent);
    if (RewardedReady()) {
      Log::Debug("Advertisements.Instance.IsRewardedRedy");
      Show(continueRacingBtnObj, false);
      ShowDoubleCashOffer();
    } else {
      // Empties what SaveEvent collected, so without an ad no further event of the same kind
      // remains on the list.
      sameEventList.clear();
      Show(doubleCashButtonParent, false);
      Show(doubleCashButtonOnlineParent, false);
      Show(continueEventButtonParent, true);
      TheManager::AlphaTweener(continueNoThanks);
    }
    co_await WaitRealtime(0.5f);
    co_await WaitRealtime(2.5f);
    TheManager::AlphaTweener(doubleCashNoThanks);
    Show(doubleCashNoThanks, true);
    co_return;
  }
  Show(watchVideoNitroParent, false);
  Show(eventFailedParent, true);
  Show(finishedParent, true);
  Show(finishedTextParent, false);
  Show(videoAdNoThanksObj, false);
  co_await WaitRealtime(3);
  // The nitro offer is for a player with nitro level 0 while an ad is ready; everyone else gets
  // the final buttons. Readiness is asked after the three seconds, so an ad that loads in the
  // meantime still counts.
  if (TheManager::currentNitroLevel != 0 || !RewardedReady()) {
    Show(videoAdNitroButtonParent, false);
    Show(watchVideoNitroParent, false);
    FadeIn(finalButtonsParent);
  } else {
    Log::Debug("Ad IsRewardedRedy");
    Show(flashEvent, true);
    TheManager::AlphaTweener(flashEvent);
    Show(eventFailedParent, false);
    TheManager::PositionTweener(videoNitroCashParent);
    Show(watchVideoNitroParent, true);
    Show(videoAdNitroButtonParent, true);
    co_await Wait(2.5f);
    FadeIn(videoAdNoThanksObj);
  }
  Log::Debug("streetShow  : " + (streetShowParent ? streetShowParent->name() : std::string("null")));
  // Reached only after a failure, since the winning branch has already returned.
  RunKind().AfterFailedResults(*this);
}

// Unlike the offline check, a failure here leads straight to the final buttons, with no nitro
// offer.
Routine MenuController::FinishOnlineCheck(bool finished) {
  if (!finished) {
    Show(eventFailedParent, true);
    Show(finishedParent, true);
    Show(finishedTextParent, false);
    co_await WaitRealtime(3);
    FadeIn(finalButtonsParent);
    co_return;
  }
  Log::Debug("finished : True");
  co_await RewardSummary(FinalPanelOnline);
  if (RewardedReady()) {
    ShowDoubleCashOffer();
    co_await WaitRealtime(0.5f);
    co_await WaitRealtime(2.5f);
    // Asked again because three seconds have passed and the ad's state may have changed. If it is
    // no longer ready, the buttons stay as they are.
    if (RewardedReady()) {
      Show(doubleCashNoThanks, false);
      // Shown only when the online continue button is not already up, so this line does not add a
      // second way on beside it.
      if (!(continueEventButtonOnline && continueEventButtonOnline->activeSelf()))
        Show(continueNoThanks, true);
      TheManager::AlphaTweener(continueNoThanks);
      SetChildText(continueNoThanks, "No Thanks");
    }
  } else {
    Show(doubleCashNoThanks, false);
    Show(continueRacingBtnObj, true);
    Show(continueNoThanks, true);
    SetChildText(continueNoThanks, "Continue");
    co_await WaitRealtime(2.5f);
  }
}

}  // namespace game
