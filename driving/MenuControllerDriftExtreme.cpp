// The drift challenge: its set-up in the timed and the gate variant, offline and online, the
// dashboard each finished drift updates, the crash that loses a running drift, and its kind.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "challenges/ModeRules.h"
#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"

namespace game {

using namespace challenge_widgets;
using namespace challenge_steps;

namespace {
// Runs a drift challenge from set-up to clean-up. StartDriftExtreme clears the last run, loads the
// course, counts down and only then turns drift friction on. A timed run gets a timer and is won
// in SetDriftExtremeDashboard once currentDriftPoints reaches requiredPointsToComplete; a gate run
// gets a marker and the wrong-way test, and its points are judged as gates are reached. A crash
// goes through CollidedCar to LostDrift, which wipes the drift in progress. The kind class at the
// end connects these steps to the general challenge flow and keeps the run's state in the
// controller.
const Color kGateTint(0, 1, 0.1f, 0.2f);
}  // namespace

// Keeps the label and the number the dashboard divides by and compares with in step, so set the
// target through here.
void MenuController::SetRequiredPoints(int required) {
  SetText(driftExtremeRequiredPointsLabel, Format(required, "n0"));
  requiredPointsToComplete = required;
}

// Takes the course by reference because it destroys the old one and empties the caller's field. It
// must therefore run before the new course is loaded and before the gates are collected.
void MenuController::PointsRunHud(bool online, const Ref<GameObject>& dashboard,
                                  Ref<GameObject>& course) {
  ShowTrafficCars(false);
  Show(topBarParent, false);
  Time::set_timeScale(1);
  EnableCarSounds(true);
  if (gpm) Show(gpm->detailAreasParent, false);
  currentDriftPoints = 0;
  currentTimerLabel = driftExtremeTimerLabel;
  SetText(driftExtremeCurrentPointsLabel, "0");
  if (!online) Show(TheManager::currentEventParent, false);
  // Larger than a real distance to the marker, so the first wrong-way test in Update takes the
  // car's own distance as the nearest so far: 80 < 1000000 stores 80. A 5 left from the last run
  // would make the new start look like driving away.
  closestDistance = 1000000;
  HideStartersAndHud(dashboard);
  if (driftExtremeSlider) driftExtremeSlider->set_value(0);
  // Update zeroes every drift in this mode while this is set, so a value left over would void the
  // first slides of the new run.
  wrongWay = false;
  if (course) Destroy(course);
  course = {};
  // Comes after the old course is destroyed and its reference dropped, so that reference no longer
  // keeps its assets in use.
  Resources::UnloadUnusedAssets();
  // Only a course with gates hands any over: nothing left from an earlier one can be advanced.
  checkpoints.clear();
  currentCheckpointNumber = 0;
}

// Turns the dashboard from time to gates and parks the marker at the first gate. The course must
// already be loaded, and PointsRunHud must have run, since that clears the gate list filled here.
void MenuController::DriftGateSetUp(const Ref<GameObject>& course, const char* markerPath,
                                    float scale) {
  Show(driftExtremeTimeParent, false);
  Show(driftExtremeCheckpointParent, true);
  Marker(checkpointCollider, markerPath, scale);
  cr = checkpointCollider ? checkpointCollider->GetComponent<CheckpointRotator>()
                          : Ref<CheckpointRotator>();
  checkpoints = CourseGates(course);
  // Update measures the wrong-way distance to this marker. With no first gate it stays where it
  // is.
  if (checkpointCollider && !checkpoints.empty() && checkpoints[0])
    checkpointCollider->transform().set_position(checkpoints[0]->transform().position());
  currentCheckpointNumber = 0;
  SetText(driftTotalCheckpointsLabel, std::to_string(checkpoints.size()));
  SetText(driftCurrentCheckpointLabel, "0");
  Show(gamePlayParent, true);
  if (cr && cr->mainSprite) cr->mainSprite->color = kGateTint;
}

Routine MenuController::StartDriftExtreme(bool online) {
  // Counts real time, so it also ends while the clock is stopped; PointsRunHud starts the clock
  // again only after this.
  co_await WaitRealtime(1);
  driftEventMode = true;
  // A run that failed kept the drift switches on; the countdown runs on normal friction.
  SetDriftFriction(false);
  driftMultiplier = 1;
  StartCoroutine(KeepCarSamePlace());
  PointsRunHud(online, driftExtremeDashboardParent, driftExtremeParent);

  const Ref<Transform> car = CarTransform();
  // A plain pointer into eventPropertiesOnline, which is why it is fetched again after the course
  // load and after the countdown wait.
  const EventProperties* onlineRecord = eventPropertiesOnline.get();
  // Worked out once and kept for the whole coroutine, so the gate set-up before the countdown and
  // the choice of timer or wrong-way test after it agree. An online run without a record counts as
  // timed.
  const bool gates =
      online ? (onlineRecord && onlineRecord->driftCheckpointMode) : runEvent.driftCheckpointMode;
  if (online) {
    Log::Debug("DriftModeOnline");
    driftExtremeParent = Resources::Instantiate(
        Resources::Load<GameObject>(OnlineCoursePath("DriftExtremes", "DriftExtreme")));
    onlineRecord = eventPropertiesOnline.get();  // the course copied its values in
    SetRequiredPoints(onlineRecord ? onlineRecord->requiredPointsToComplete : 0);
    // A timed drift has no gates to mark, so it shows no marker.
    if (gates) DriftGateSetUp(driftExtremeParent, "EventsOnline/CheckpointCollider", 1.5f);
    // The camera turns after this call, so it takes the rotation the car has once SpawnPlace is
    // done.
    if (OnlineCarManager::Instance) OnlineCarManager::Instance->SpawnPlace();
    if (car) TurnCameraTo(car->rotation());
  } else {
    SetAlpha(gamePlayParent, 1);
    const std::string path = CoursePath(runEvent, "DriftExtremes");
    driftExtremeParent = Resources::Instantiate(Resources::Load<GameObject>(path));
    if (!driftExtremeParent) Log::Error("drift course missing: " + path);
    SetRequiredPoints(runEvent.requiredPointsToComplete);
    if (!gates) {
      // A timed course marks its start with its first gate. The list stays local and the
      // checkpoints member stays empty, so no gate can be advanced.
      const auto course = CourseGates(driftExtremeParent);
      if (!course.empty() && course[0])
        PutCarOnStart(course[0]->transform().position(), course[0]->transform().rotation());
      Show(driftExtremeTimeParent, true);
      Show(driftExtremeCheckpointParent, false);
      // Shows the full time during the countdown; the timer itself is made only after it.
      SetText(currentTimerLabel, TimerText(runEvent.time));
      ReceiveShadowsOnly(driftExtremeParent);
    } else {
      // A gate run starts from the event's own position, because the first gate is already a
      // target to reach.
      PutCarOnStart(runEvent.position, runEvent.rotation);
      DriftGateSetUp(driftExtremeParent, "Events/DriftCheckpoint", 1);
    }
    if (TheManager::vehicleController)
      TurnCameraTo(TheManager::vehicleController->transform().rotation());
    AreaRayCast();
  }
  if (CrowdPlacement::instance && driftExtremeParent)
    CrowdPlacement::instance->PlacePeopleStart(Ref<Transform>(&driftExtremeParent->transform()));
  CarAtRest();
  Show(gamePlayParent, true);

  RunCountdown();
  // RunCountdown is not awaited, so this wait is what holds the run back. A countdown of another
  // length needs this number changed too.
  co_await Wait(3.5f);
  // A run gets either a timer or the wrong-way test. The test measures the distance to the gate
  // marker, which a timed run does not place.
  if (!gates) {
    onlineRecord = eventPropertiesOnline.get();
    MakeTimer(online ? (onlineRecord ? onlineRecord->time : 0) : runEvent.time);
    if (timerClass) timerClass->mc = Ref<MenuController>(this);
    activateWrongWay = false;
  } else {
    activateWrongWay = true;
  }
  if (!online) BillboardInFront();
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  // Set again after the wait, so the run starts at the plain rate: 10 units slid add 10 points,
  // where a multiplier of 2 would add 20.
  driftMultiplier = 1;
  Show(doubleDriftButton, true);
  SetText(doubleDriftDiamondLabel, "1");  // every boost costs one diamond
  // Drift grip starts only here; EndPointsRun and BeforeRetry switch it back.
  SetDriftFriction(true);
  if (gasButton) gasButton->Pressed();
}

// Refreshes the slider and the points, then ends a timed run that has reached its target. With
// 5000 required, 4999 returns at the last check and 5000 finishes. A gate run never finishes here,
// however many points it has.
void MenuController::SetDriftExtremeDashboard() {
  if (driftExtremeSlider)
    driftExtremeSlider->set_value(
        ProgressShare(currentDriftPoints, float(requiredPointsToComplete)));
  if (driftExtremeCurrentPointsLabel) {
    driftExtremeCurrentPointsLabel->text = Format(currentDriftPoints, "n0");
    // Points can fall below zero and then show red; exactly zero is still green.
    driftExtremeCurrentPointsLabel->color = currentDriftPoints >= 0 ? Color::green : Color::red;
  }
  const bool online = TheManager::onlineMode;
  const bool gateDrift = online
                             ? (eventPropertiesOnline && eventPropertiesOnline->driftCheckpointMode)
                             : runEvent.driftCheckpointMode;
  if (gateDrift || eventFinished || currentDriftPoints < requiredPointsToComplete) return;
  FinishedEvent();
  // Makes later dashboard updates return at the check above, so the event is not finished twice.
  eventFinished = true;
}

// Shows the loss at once and leaves clearing the score to LostDrift, which needs a second to run
// and so is started as a coroutine.
void MenuController::CollidedCar() {
  if (effectAudioSource && smallCrashClip) effectAudioSource->PlayOneShot(smallCrashClip, 0.5f);
  SetText(scoreTypeLabel, "LOST!");
  if (scoreTypeLabel) scoreTypeLabel->color = Color::red;
  if (scoreLabel) scoreLabel->color = Color::red;
  StartCoroutine(LostDrift());
}

// Wipes the running score but leaves the popup up for a second so the loss can be read.
// collidedDrifting covers that second: Update hides the popup when the score is below 2, and here
// it is 0.
Routine MenuController::LostDrift() {
  collidedDrifting = true;
  scoreToShow = 0;
  // The lost drift's cash bonus goes with it: counted on from zero it would take cash away.
  if (cashBonusActive) {
    cashBonusActive = false;
    bonusCashTemp = 0;
    Show(cashBonusParent, false);
  }
  co_await Wait(1);
  collidedDrifting = false;
  Show(scorePopupParent, false);
  scorePopupDisabled = true;
}

// Switches off what the start of the run switched on. The timer and the course stay;
// ContinueToFreeRoam removes those.
void MenuController::EndPointsRun() {
  SetDriftFriction(false);  // back to normal friction
  Show(wrongWayParent, false);
  Show(doubleDriftButton, false);
  driftEventMode = false;
  // A boost may still be running when the run ends. Its handle is emptied as well, so a later call
  // finds nothing to stop.
  if (doubleDriftCo) StopCoroutine(doubleDriftCo);
  doubleDriftCo = {};
}

namespace {

// Holds no run state of its own; its methods work on the controller they are handed.
class DriftExtremeKind final : public ChallengeKind {
 public:
  DriftExtremeKind() : ChallengeKind("DriftExtreme") {}
  int starterSlots() const override { return 4; }
  const char* entryTitle() const override { return "DRIFT-X"; }
  const char* dashboardTitle(bool) const override { return "DRIFT-X"; }
  bool hasSetUp(bool) const override { return true; }
  bool showsProgress(bool gateCourse) const override { return !gateCourse; }  // timed drift
  Routine SetUp(MenuController& mc, bool online) const override {
    return mc.StartDriftExtreme(online);
  }
  Boost boost() const override { return Boost::DoubleDrift; }
  void GateReached(MenuController& mc, bool lastGate) const override {
    mc.JudgePointsAtGate(lastGate);
  }

  void CleanUpWin(MenuController& mc) const override { mc.EndPointsRun(); }
  // Cancel calls this first, so whatever is added here also happens when a run is cancelled.
  void ContinueToFreeRoam(MenuController& mc) const override {
    DestroyAndForget(mc.timerObject);
    DestroyAndForget(mc.driftExtremeParent);
    Show(mc.driftExtremeDashboardParent, false);
  }
  void Cancel(MenuController& mc) const override {
    ContinueToFreeRoam(mc);
    TheManager::driftExtremeMode = false;
    TheManager::driftMode = false;
    // Must go off along with the arrow hidden below, or the test in Update could show the arrow
    // again.
    mc.activateWrongWay = false;
    mc.driftEventMode = false;
    Show(mc.wrongWayParent, false);
    Show(mc.doubleDriftButton, false);
  }
  // A failed drift run ends with drift friction still on; its countdown runs on normal grip and
  // the set-up turns drift friction on again at GO.
  void BeforeRetry(MenuController&) const override { SetDriftFriction(false); }
};

}  // namespace

// The class is private to this file, so other code gets one only through here and owns the result.
std::unique_ptr<ChallengeKind> MakeDriftExtremeKind() {
  return std::make_unique<DriftExtremeKind>();
}

}  // namespace game
