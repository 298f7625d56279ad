// The street show: a timed arena where score boxes add points and penalty boxes take them away;
// reaching the target before the timer runs out passes, once. Its kind closes the file.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/StreetShowRules.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "platform/app/Log.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"

namespace game {

using namespace challenge_widgets;
using namespace challenge_steps;

// Runs the show's set-up as a coroutine in two stages. Everything up to the countdown prepares the
// scene while the player cannot drive yet; after the countdown the timer is made, the extra-time
// boost is offered and control goes to the player. The scores, the target and the timer label must
// be set in the first stage, because the box hits and the later label calls read them.
Routine MenuController::StartStreetShow() {
  // Waits in real time because the time scale is set back to 1 only further down; a scaled wait
  // would not end if the scale were 0.
  co_await WaitRealtime(1);
  StartCoroutine(KeepCarSamePlace());
  ShowTrafficCars(false);
  SetAlpha(gamePlayParent, 1);
  Show(topBarParent, false);
  DisableBlur();
  Time::set_timeScale(1);
  EnableCarSounds(true);
  if (gpm) Show(gpm->detailAreasParent, false);
  // The extra time on offer grows by 5 seconds a level, so an eventLevelNoZero of 3 shows "+15
  // secs".
  SetText(extraTimeSmashLabel, "+" + ToShortest(float(eventLevelNoZero * 5)) + " secs");
  Show(streetShowFinishParent, false);
  // Both totals restart together: smashPoints counts for the whole show, tempSmashPoints for the
  // popup of the current run of hits.
  smashPoints = tempSmashPoints = 0;
  currentTimerLabel = streetShowTimerLabel;
  SetText(streetShowCurrentPointsLabel, "0");
  if (streetShowCurrentPointsLabel) streetShowCurrentPointsLabel->color = SmashPointsColor(0);
  requiredPointsToComplete = runEvent.requiredPointsToComplete;
  SetText(streetShowRequiredPointsLabel, Format(requiredPointsToComplete, "n0"));
  Show(smashPointParent, false);
  Show(TheManager::currentEventParent, false);
  HideStartersAndHud(streetShowDashboardParent);
  if (streetShowSlider) streetShowSlider->set_value(0);

  // A retry arrives here with the last arena still standing, so it goes first; otherwise two sets
  // of boxes would overlap and both score.
  if (streetShowParent) Destroy(streetShowParent);
  Resources::UnloadUnusedAssets();
  streetShowParent =
      Resources::Instantiate(Resources::Load<GameObject>(CoursePath(runEvent, "StreetShows")));
  ReceiveShadowsOnly(streetShowParent);
  const std::vector<Ref<GameObject>> gates = CourseGates(streetShowParent);
  const Ref<Transform> car = CarTransform();
  // A missing arena is logged and the set-up goes on, with the car left where it is.
  if (gates.empty() || !gates[0]) {
    Log::Error("street show arena missing for " + runEvent.eventType + runEvent.eventNo);
  } else {
    PutCarOnStart(gates[0]->transform().position(), gates[0]->transform().rotation());
  }
  // Comes after the car is put on the start, since the board is placed from the car's pose: 16
  // units ahead, 2 below, and turned by 180 degrees to face it.
  if (billboardAdsRoot && car) {
    billboardAdsRoot->transform().set_position(car->position() + car->forward() * 16 -
                                               car->up() * 2);
    billboardAdsRoot->transform().set_eulerAngles(car->eulerAngles() + Vector3{0, 180, 0});
  }
  AreaRayCast();
  CarAtRest();
  Show(gamePlayParent, true);
  TurnCameraTo(runEvent.rotation);
  // Shows the full time during the countdown, before the timer exists.
  SetText(currentTimerLabel, TimerText(runEvent.time));

  RunCountdown();
  // The timer and the controls both wait for this, so the countdown costs the player no time.
  co_await Wait(3.5f);
  MakeTimer(runEvent.time);
  if (timerClass) timerClass->mc = Ref<MenuController>(this);
  GoWithBoost(extraTimeSmashButton, extraTimeSmashDiamondLabel);
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = true;
  co_await Wait(1);
}

void MenuController::StreetShowPointUp(int point) { StreetShowHit(point); }

// Takes the penalty as a positive number and flips its sign here, so a box worth 20 passes 20 and
// costs 20.
void MenuController::StreetShowPointDown(int point) { StreetShowHit(-point); }

// Shared path for both kinds of box. With hits of 100 and then -30 inside the popup's window, the
// popup shows the sum for 70; once the popup closes, tempSmashPoints returns to 0 while
// smashPoints stays at 70.
void MenuController::StreetShowHit(int point) {
  Show(smashPointParent, true);
  smashPoints += point;
  tempSmashPoints += point;
  const SmashPopupText popup = SmashPopup(tempSmashPoints);
  if (smashPointLabel) {
    smashPointLabel->text = popup.text;
    smashPointLabel->color = popup.color;
  }
  SetStreetShowSliderValue();
  // The previous hit's pending hide is stopped, so the window counts from the latest hit. Left
  // running, it would close the popup and zero the sum too early.
  if (smashCo) StopCoroutine(smashCo);
  smashCo = StartCoroutine(SmashPointsCoroutine());
}

// Redraws the score from smashPoints and then tests for the pass. The total is not clamped here,
// so penalties can take it below zero.
void MenuController::SetStreetShowSliderValue() {
  if (streetShowSlider)
    streetShowSlider->set_value(ProgressShare(float(smashPoints), float(requiredPointsToComplete)));
  SetText(streetShowCurrentPointsLabel, Format(smashPoints, "n0"));
  if (streetShowCurrentPointsLabel)
    streetShowCurrentPointsLabel->color = SmashPointsColor(smashPoints);
  // With a target of 500, going from 480 to 530 passes although 500 itself is skipped. Later hits
  // still change the score, but eventFinished stops them from finishing the event again.
  if (!eventFinished && smashPoints >= requiredPointsToComplete) {
    FinishedEvent();
    eventFinished = true;
  }
}

// Hits within 2 s of each other add up in one popup.
Routine MenuController::SmashPointsCoroutine() {
  co_await Wait(2);
  Show(smashPointParent, false);
  tempSmashPoints = 0;
}

}  // namespace game

namespace game {

namespace {

// Plugs the street show into the common challenge flow. It holds no state of its own: each hook
// works on the controller it is given, which owns the arena, the timer and the panels.
class StreetShowKind final : public ChallengeKind {
 public:
  StreetShowKind() : ChallengeKind("StreetShow") {}
  int starterSlots() const override { return 5; }
  const char* entryTitle() const override { return "STREET-X"; }
  const char* dashboardTitle(bool) const override { return "SMASH-X"; }
  bool hasSetUp(bool) const override { return true; }
  bool showsProgress(bool) const override { return true; }
  Routine SetUp(MenuController& mc, bool) const override { return mc.StartStreetShow(); }
  // Matches the extra-time button that StartStreetShow brings up.
  Boost boost() const override { return Boost::ExtraTime; }

  // Stops at the timer and the boost button; the arena and its panels stay until
  // ContinueToFreeRoam takes them down.
  void CleanUpWin(MenuController& mc) const override {
    DestroyAndForget(mc.timerObject);
    Show(mc.extraTimeSmashButton, false);
  }
  // A failed show's boxes score no more.
  void AfterFailedResults(MenuController& mc) const override {
    if (!mc.streetShowParent) return;
    Log::Debug("streetShowParent");
    Transform& course = mc.streetShowParent->transform();
    // Looks at the arena's direct children only, so a box nested deeper would keep scoring.
    // Disabling the collider leaves the box itself in the scene.
    for (int k = 0; k < course.childCount(); ++k) {
      GameObject& box = course.GetChild(k)->gameObject();
      if (box.CompareTag("pointbox") || box.CompareTag("antibox"))
        if (const auto collider = box.GetComponent<BoxCollider>()) collider->set_enabled(false);
    }
  }
  void ContinueToFreeRoam(MenuController& mc) const override {
    DestroyAndForget(mc.timerObject);
    DestroyAndForget(mc.streetShowParent);
    Show(mc.streetShowFinishParent, false);
    Show(mc.streetShowDashboardParent, false);
  }
  // Does the free-roam clean-up and also hides the boost button, which that clean-up leaves alone
  // and which can still be showing when a run is cut short.
  void Cancel(MenuController& mc) const override {
    ContinueToFreeRoam(mc);
    Show(mc.extraTimeSmashButton, false);
  }
};

}  // namespace

// The class is local to this file, so other files can create the kind only through this function.
std::unique_ptr<ChallengeKind> MakeStreetShowKind() { return std::make_unique<StreetShowKind>(); }

}  // namespace game
