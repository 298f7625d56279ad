// The time trial (its kind: set-up, laps at the last gate, clean-ups) and the set-up steps every
// challenge mode shares: the challenge HUD, hidden starters and traffic, the car on its start,
// the countdown, GO with the boost button.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/TimerObject.h"
#include "driving/Traffic.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

using namespace challenge_widgets;
using namespace challenge_steps;

// Switches the parent of the cars and leaves the spawner itself alone. Does nothing outside
// traffic mode or when there is no spawner.
void MenuController::ShowTrafficCars(bool shown) {
  if (!TheManager::trafficMode || !gpm || !gpm->trafficSpawnerObject) return;
  if (const auto spawner = gpm->trafficSpawnerObject->GetComponent<TrafficSpawner>())
    Show(spawner->carsParent, shown);
}

// Swaps the free-roam HUD and pause panel for the challenge's and refills the nitro tank for the
// run. FinishedEvent swaps the pause panels back after a win.
void MenuController::HideStartersAndHud(const Ref<GameObject>& dashboard) {
  Show(dashboard, true);
  Show(freeroamParent, false);
  TheManager::RefillNOSTank();
  Show(pauseChallangeParent, true);
  Show(pauseFreeroamParent, false);
  Show(eventTriggerParent, false);
}

// Writes to currentTimerLabel, so the caller must point that at its mode's label first.
void MenuController::MakeTimer(float seconds) {
  SetText(currentTimerLabel, TimerText(seconds));
  // The timer object is kept from run to run. CleanUpWin only hides it, which is why it is
  // switched on again below; a new one is made only once the old one has been destroyed and
  // forgotten.
  if (!timerObject)
    timerObject = Resources::Instantiate(Resources::Load<GameObject>("TimerObject"));
  timerClass = timerObject ? timerObject->GetComponent<TimerObject>() : Ref<TimerObject>();
  if (timerObject) timerObject->SetActive(true);
  if (timerClass) {
    timerClass->mc = {};  // counts from GO
    timerClass->time = seconds;
  }
}

// Looks straight down from the car for an area collider and passes on the name of what it hits. It
// must run after the car is on its start, or it would report the place the car came from. When
// nothing is hit, the area is left unchanged.
void MenuController::AreaRayCast() {
  const Ref<Transform> car = CarTransform();
  if (!car) return;
  RaycastHit hit;
  if (Physics::Raycast(car->position(), Vector3::down, hit, Mathf::Infinity, _layerForAreaDetect) &&
      hit.gameObject)
    CheckCurrentArea(hit.gameObject->name());
}

// Stands the billboard 12 units ahead and turns it half round to face the car: a car heading 90
// degrees gets a board at 270. The car has to be in its final place before this is called.
void MenuController::BillboardInFront() {
  const Ref<Transform> car = CarTransform();
  if (!billboardAdsRoot || !car) return;
  billboardAdsRoot->transform().set_position(car->position() + car->forward() * 12);
  billboardAdsRoot->transform().set_eulerAngles(car->eulerAngles() + Vector3{0, 180, 0});
}

// Changing position does not remove speed, so without this the car would roll off its start with
// whatever it was carrying.
void MenuController::CarAtRest() {
  if (const auto body = CarBody()) body->set_velocity({});
}

// Clears the inputs and locks the controls before counting. A countdown still going from an
// earlier start is stopped first, so two never run over each other. The set-ups wait 3.5 seconds
// after this call before their GO.
void MenuController::RunCountdown() {
  Show(starterWaitParent, true);
  ResetCarInputs();
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = false;
  if (countdownCo) StopCoroutine(countdownCo);
  countdownCo = StartCoroutine(CountDownChallenge());
}

// Frees the handbrake, which the results of the previous run may have left pulled, and presses the
// gas for the player.
void MenuController::GoWithBoost(const Ref<Button>& boost, const Ref<Label>& price) {
  Show(boost, true);
  SetText(price, "1");  // every boost costs one diamond
  if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
  if (gasButton) gasButton->Pressed();
}

// Builds the course and HUD, puts the car in place, then counts down. Offline and online differ in
// where the course, the lap count and the start come from; the steps after that branch are shared
// and rely on the car and course being in place.
Routine MenuController::StartTimeTrial(bool online) {
  co_await WaitRealtime(1);
  Resources::UnloadUnusedAssets();
  Show(topBarParent, false);
  StartCoroutine(KeepCarSamePlace());
  ShowTrafficCars(false);
  // The seconds are the clamped level times five: level 3 reads +15 secs, and the range is 5 to
  // 50.
  SetText(extraTimeTimeLabel, "+" + ToShortest(float(eventLevelNoZero * 5)) + " secs");
  Time::set_timeScale(1);
  EnableCarSounds(true);
  // Must come before MakeTimer, which writes the opening time to this label.
  currentTimerLabel = timeTrialTimerLabel;
  if (!online) Show(TheManager::currentEventParent, false);
  HideStartersAndHud(timeTrialDashboardParent);
  // The course of an earlier run can still be there, as CleanUpWin only hides it. It goes before
  // the new one loads, so two sets of gates do not stand together.
  if (timeTrialParent) Destroy(timeTrialParent);
  timeTrialParent = {};

  const EventProperties* onlineRecord = eventPropertiesOnline.get();
  // Zero laps means a course driven once from first gate to last, shown with the panel that has no
  // lap counter.
  const int lap = online ? (onlineRecord ? onlineRecord->lap : 0) : runEvent.lap;
  auto showLaps = [&] {
    Show(timeTrialLapParent, lap != 0);
    Show(timeTrialNoLapParent, lap == 0);
    if (lap != 0) {
      SetText(totalLapLabel, std::to_string(lap));
      currentLap = 0;
      SetText(currentLapLabel, "0");
    }
  };
  const Ref<Transform> car = CarTransform();
  if (online) {
    timeTrialParent = Resources::Instantiate(
        Resources::Load<GameObject>(OnlineCoursePath("TimeTrials", "TimeTrial")));
    Marker(checkpointCollider, "EventsOnline/CheckpointCollider", 1.5f);
    MakeTimer(eventPropertiesOnline ? eventPropertiesOnline->time : 0);
    showLaps();
    if (OnlineCarManager::Instance) OnlineCarManager::Instance->SpawnPlace();
    // Read after SpawnPlace, so the camera takes the heading the car has by then.
    if (car) TurnCameraTo(car->rotation());
  } else {
    SetAlpha(gamePlayParent, 1);
    showLaps();
    timeTrialParent =
        Resources::Instantiate(Resources::Load<GameObject>(CoursePath(runEvent, "TimeTrials")));
    Marker(checkpointCollider, "Events/CheckpointCollider", 1);
    // The car goes to its start before the camera, the area check and the billboard, since they
    // work from where it stands or faces.
    PutCarOnStart(runEvent.position, runEvent.rotation);
    TurnCameraTo(runEvent.rotation);
    MakeTimer(runEvent.time);
  }
  if (car) Log::Debug("Name : " + car->gameObject().name());
  if (!online) AreaRayCast();
  cr = checkpointCollider ? checkpointCollider->GetComponent<CheckpointRotator>()
                          : Ref<CheckpointRotator>();
  BillboardInFront();
  CarAtRest();

  checkpoints = CourseGates(timeTrialParent);
  if (!timeTrialParent)
    Log::Error("time trial course missing for " + runEvent.eventType + runEvent.eventNo);
  // One marker serves the whole course. It begins on gate 0, and GateReached brings it back there
  // for each further lap.
  if (checkpointCollider && !checkpoints.empty() && checkpoints[0])
    checkpointCollider->transform().set_position(checkpoints[0]->transform().position());
  if (CrowdPlacement::instance && timeTrialParent)
    CrowdPlacement::instance->PlacePeopleStart(Ref<Transform>(&timeTrialParent->transform()));
  currentCheckpointNumber = 0;
  SetText(totalCheckpointLabel, std::to_string(checkpoints.size()));
  SetText(completedCheckpointLabel, "0");
  Show(gamePlayParent, true);
  if (cr && cr->mainSprite) cr->mainSprite->color = Color(0, 1, 1, 0.2f);

  RunCountdown();
  co_await Wait(3.5f);
  // The timer gets its controller only now, so the countdown takes nothing off the player's time.
  // StopRunClocks cuts the same link when the run ends.
  if (timerClass) timerClass->mc = Ref<MenuController>(this);
  GoWithBoost(extraTimeTrialButton, extraTimeTrialDiamondLabel);
  co_await Wait(1);
}

}  // namespace game

namespace game {

namespace {

// Holds no state of its own. What belongs to a run lives in the MenuController passed to each
// call, so the same object can serve one run after another.
class TimeTrialKind final : public ChallengeKind {
 public:
  TimeTrialKind() : ChallengeKind("TimeTrial") {}
  int starterSlots() const override { return 7; }
  const char* entryTitle() const override { return "TIME TRIAL"; }
  const char* dashboardTitle(bool) const override { return "TIME TRIAL"; }
  bool hasSetUp(bool) const override { return true; }
  Routine SetUp(MenuController& mc, bool online) const override {
    return mc.StartTimeTrial(online);
  }
  Boost boost() const override { return Boost::ExtraTime; }
  bool reportsCarReset() const override { return true; }

  // The last gate with time left counts a lap, or finishes once the laps are done.
  void GateReached(MenuController& mc, bool lastGate) const override {
    // A last gate reached with no time left, or without a timer, is passed to AdvanceGate like any
    // other gate and finishes nothing.
    if (!lastGate || !(mc.timerClass && mc.timerClass->time > 0))
      return mc.AdvanceGate(mc.completedCheckpointLabel);
    const EventProperties* online = mc.eventPropertiesOnline.get();
    const int lap = TheManager::onlineMode ? (online ? online->lap : 0) : mc.runEvent.lap;
    // Without laps, the first pass through the last gate ends the run.
    if (lap == 0) return mc.FinishAtGate();
    if (mc.cr && mc.cr->mainSprite) mc.cr->mainSprite->color = Color(0, 1, 1, 0.2f);
    ++mc.currentLap;
    SetText(mc.currentLapLabel, std::to_string(mc.currentLap));
    // With two laps, the first pass makes currentLap 1 and falls through to the reset below; the
    // second makes it 2 and finishes.
    if (mc.currentLap == lap) return mc.FinishAtGate();
    // The next lap uses the same gates again, so the index, the marker and the gate label all
    // return to the start together.
    mc.currentCheckpointNumber = 0;
    if (mc.checkpointCollider && mc.checkpoints[0])
      mc.checkpointCollider->transform().set_position(mc.checkpoints[0]->transform().position());
    SetText(mc.completedCheckpointLabel, "0");
  }

  // Hides and keeps everything. The timer can be reused by the next MakeTimer, and the course
  // stays until the next set-up or the return to free roam destroys it.
  void CleanUpWin(MenuController& mc) const override {
    for (const auto& o :
         {mc.checkpointCollider, mc.timerObject, mc.timeTrialParent, mc.timeTrialDashboardParent})
      Show(o, false);
    Show(mc.extraTimeTrialButton, false);
  }
  void ContinueToFreeRoam(MenuController& mc) const override {
    // Forgetting the reference as well is what makes MakeTimer create a new timer instead of
    // waking a destroyed one.
    DestroyAndForget(mc.timerObject);
    DestroyAndForget(mc.timeTrialParent);
    Show(mc.timeTrialDashboardParent, false);
  }
  // A cancelled run has not been through CleanUpWin, so its boost button still has to be hidden
  // here.
  void Cancel(MenuController& mc) const override {
    ContinueToFreeRoam(mc);
    Show(mc.extraTimeTrialButton, false);
  }
};

}  // namespace

// The class is private to its file, so other code can obtain one only through this function.
std::unique_ptr<ChallengeKind> MakeTimeTrialKind() { return std::make_unique<TimeTrialKind>(); }

}  // namespace game
