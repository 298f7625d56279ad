// The end of a challenge: the one outcome of a run, the success path, the failure path, paying
// and storing (the level keys offline, the progression keys online), the starter swap and the
// next-level panel.
#include <algorithm>

#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/EventStatus.h"
#include "core/CloudSaving.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace game {

using namespace challenge_widgets;

// The first outcome wins. Only a run that is still Running takes one, so if the last gate and an
// expired timer both report, the second call gets false and its caller leaves before it pays,
// counts or starts a second results coroutine.
bool MenuController::EndRun(RunOutcome outcome) {
  if (runOutcome != RunOutcome::Running) return false;
  runOutcome = outcome;
  StopRunClocks();
  return true;
}

// Cuts the timer's link to this controller and ends a double-drift bonus in progress. The
// coroutine handle is cleared after the stop, so a later call has no stale one to stop, and the
// multiplier goes back to 1 so the bonus cannot leak into the next run.
void MenuController::StopRunClocks() {
  if (timerClass) timerClass->mc = {};  // a stopped timer can fail nothing
  if (doubleDriftCo) StopCoroutine(doubleDriftCo);
  doubleDriftCo = {};
  driftMultiplier = 1;
  Show(doubleDriftButton, false);
  Show(doubleDriftParent, false);
}

// The order matters: SaveEvent pays and stores first, and the results coroutine starts last,
// because the results read the wallet and work backwards from it.
void MenuController::FinishedEvent() {
  if (!EndRun(RunOutcome::Won)) return;
  // The billboard is lifted out of sight rather than hidden; BillboardInFront gives it a place
  // again when a run is set up.
  if (billboardAdsRoot) billboardAdsRoot->transform().set_position({0, 1000, 0});
  Show(videoAdNitroButtonParent, false);
  Show(watchVideoNitroParent, false);
  Show(nosParent, TheManager::currentNitroLevel > 0);
  StartCoroutine(ConfettiCombo());
  if (effectAudioSource && confettiAudioClip) effectAudioSource->PlayOneShot(confettiAudioClip);
  TheManager::dontApplyDownforce = false;
  if (gpm) {
    Show(gpm->detailAreasParent, true);
    Show(gpm->cashParent, true);
  }
  activateWrongWay = false;
  SetActiveAllButtons(false);
  if (TheManager::onlineMode && TheManager::carObject)
    if (const auto online = TheManager::carObject->GetComponent<TheManagerOnline>())
      online->SendComplete();
  SaveEvent();
  Show(gamePlayParent, false);
  Saved::Add(keys::CurrentCompletedEventCount, 1);
  Show(leaveEventButton, false);
  Show(pauseChallangeParent, false);
  Show(pauseFreeroamParent, true);
  // A win also takes one off the stored losses, never going below zero: 3 becomes 2, and 0 stays
  // 0.
  Saved::Set(keys::TotalLose, std::max(0, Saved::Get(keys::TotalLose) - 1));
  Saved::Add(keys::TotalWin, 1);
  StartCoroutine(FinishedGameCoroutine(true, false));
}

// Writes no cash, level or win count; a failed run goes straight to the results.
void MenuController::FailedEvent() {
  if (!EndRun(RunOutcome::Failed)) return;
  StartCoroutine(FinishedGameCoroutine(false, false));
}

void MenuController::CleanUpByKind(bool online) {
  const ChallengeKind& kind = RunKind();
  kind.CleanUpWin(*this);
  if (online && kind.hasSetUp(true)) {  // an online course's win: no nitro offer either
    Show(videoAdNitroButtonParent, false);
    Show(watchVideoNitroParent, false);
  }
}

// Pays and counts the win, uploads it, then swaps the finished starter for the one of the stored
// level. The keys have to be written before the upload and before the level is read back for the
// path.
void MenuController::SaveEvent() {
  const Ref<GameObject> parent = gpm ? gpm->eventsParent : Ref<GameObject>();
  std::string type, number;
  if (TheManager::onlineMode) {
    const int reward = eventPropertiesOnline ? eventPropertiesOnline->cashReward : 0;
    // Counted before FillOnlineTable adds the player's own row to the list. Two names already
    // there make this finish number three.
    const int before = gpm ? static_cast<int>(gpm->CompleteList.size()) : 0;
    Saved::Add(keys::Cash, OnlineShare(reward, before + 1));
    const EventTypeOnline kind = TheManager::eventTypeOnline;
    const int inherit = Random::Range(0, 3);
    Saved::Set(keys::OnlineLevelInherit(kind), inherit);
    Log::Debug("eventPropertiesOnline.eventNo : " + std::to_string(inherit));
    // First and second place count towards the online level; later places are paid but do not
    // progress.
    if (before <= 1) {
      Saved::Add(keys::OnlineWinner(kind), 1);
      // Tested after the increment, so the win that takes the count from 9 to 10 moves the level,
      // and the next one to do so is the 20th.
      if (Saved::Get(keys::OnlineWinner(kind)) % 10 == 0)
        Saved::Set(keys::OnlineLevel(kind), NextOnlineLevel(Saved::Get(keys::OnlineLevel(kind))));
    }
    if (EventStatus::Instance) EventStatus::Instance->GetEventsStatus();
    CleanUpByKind(true);
    if (eventPropertiesOnline) {
      type = eventPropertiesOnline->eventType;
      number = eventPropertiesOnline->eventNo;
    }
  } else {
    type = runEvent.eventType;
    number = runEvent.eventNo;
    Saved::Add(keys::Cash, runEvent.cashReward);
    Saved::Add(keys::ChallengeLevel(type, number), 1);
    if (EventStatus::Instance) EventStatus::Instance->GetEventsStatus();
    CleanUpByKind(false);
  }
  if (CloudSaving::Instance && CloudSaving::Instance->cloudInitialised)
    CloudSaving::Instance->UpdateToCloud();

  // Offline the level was raised above, so this is already the next one: a stored 2 became 3, and
  // type TimeTrial with number 4 looks for Events/EventStarters/3/TimeTrial/4.
  const int level = Saved::Get(keys::ChallengeLevel(type, number));
  const std::string path =
      (TheManager::onlineMode ? "EventsOnline/EventStarters/" : "Events/EventStarters/") +
      std::to_string(level) + "/" + type + "/" + number;
  // When no such resource exists, the finished starter is still removed, but nothing replaces it
  // and no list of further events is built.
  const bool next = Resources::Exists(path);
  // Only a starter placed under the events parent goes; a record that sits elsewhere in the
  // scene (the online records _TimeTrial, _Drag, _Drift, a sample trigger) keeps its holder.
  auto destroyStarter = [&parent](const Ref<EventProperties>& record) {
    if (!record || !parent) return;
    // The record sits on a child of its holder, so the holder is what gets destroyed, and the
    // record goes with it.
    if (const Ref<Transform> holder = record->transform().parent())
      if (holder->parent() && &holder->parent()->gameObject() == parent.get())
        Destroy(Ref<GameObject>(&holder->gameObject()));
  };
  if (TheManager::onlineMode) {
    destroyStarter(eventPropertiesOnline);
  } else {
    destroyStarter(runStarter);
    sameEventList.clear();
    // Collects the other starters of the same type. This runs before the new starter is
    // instantiated, so the next level of the event just won is not among them, and the finished
    // one is skipped by identity.
    if (next && ChallengeKindNamed(type).offersNextOfKind() && parent) {
      Transform& starters = parent->transform();
      for (int k = 0; k < starters.childCount(); ++k) {
        const Ref<Transform> first = starters.GetChild(k)->GetChild(0);
        const auto record = first ? first->GetComponent<EventProperties>() : Ref<EventProperties>();
        if (record && record != runStarter && record->eventType == type)
          sameEventList.push_back(record);
      }
      // Lowest event number first; the stable sort keeps starters with equal numbers in their
      // scene order.
      std::stable_sort(sameEventList.begin(), sameEventList.end(),
                       [](const Ref<EventProperties>& a, const Ref<EventProperties>& b) {
                         return EventNumber(a->eventNo) < EventNumber(b->eventNo);
                       });
    }
  }
  if (next) {
    const Ref<GameObject> starter = Resources::Load<GameObject>(path);
    // Placed under the events parent, the one place destroyStarter looks when this starter is won
    // in its turn.
    parent ? Resources::Instantiate(starter, parent->transform()) : Resources::Instantiate(starter);
  }
  Prefs::Save();  // a win is kept even if the game is killed on the results screen
}

void MenuController::CheckForNextLeague() {
  const int level = Saved::Get(keys::CurrentEventLevel);
  if (level == 10) return;
  // The league's event level is the stored level itself, so there is nothing to move on to.
}

// Keeps the raw level and a copy held within 1 to 10, so level 0 counts as 1 and level 12 as 10.
// StartTimeTrial multiplies the copy for its extra-time label, which therefore never offers zero
// seconds.
void MenuController::NextLeague() {
  eventLevel = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
  eventLevelNoZero = std::clamp(eventLevel, 1, 10);
}

// Releases the handbrake that FinishedGameCoroutine pulled for the results.
void MenuController::DisableNextLeagueParent() {
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  Show(nextLevelParent, false);
  Resources::UnloadUnusedAssets();
}

}  // namespace game
