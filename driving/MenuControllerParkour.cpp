// The parkour: a course of gates at the world origin driven in order with no timer; the last
// gate finishes it. A car that falls off is put back above the last gate reached. Its kind
// (set-up, gate rule, clean-ups) closes the file.
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Tweens.h"

namespace game {

using namespace challenge_widgets;
using namespace challenge_steps;

// Runs a parkour from set-up to clean-up as a hook object around coroutines on the controller.
// StartParkour builds the course, puts the car on the start, points the marker at the first gate
// and gives control after the countdown. From then on ParkourKind decides what a reached gate
// does, while ReturnParkour puts a fallen car back at lastCheckpointPosition. The kind object
// holds no state of its own: course, gates, counters and anchor live in MenuController, so the
// set-up has to reset them on each start.
Routine MenuController::StartParkour() {
  // Counts real time, so the start gets through even when the time scale is still 0; the scale
  // goes back to 1 only further down.
  co_await WaitRealtime(1);
  if (gpm) {
    // Built on the first parkour and kept in gpm; later starts show the same object again, and the
    // clean-ups only hide it.
    if (!gpm->allGatesLockedParent)
      gpm->allGatesLockedParent =
          Resources::Instantiate(Resources::Load<GameObject>("Misc/AllGatesLocked"));
    Show(gpm->allGatesLockedParent, true);
  }
  Resources::UnloadUnusedAssets();
  Show(topBarParent, false);
  SetAlpha(gamePlayParent, 1);
  DisableBlur();
  if (gpm) Show(gpm->detailAreasParent, false);
  StartCoroutine(KeepCarSamePlace());
  ShowTrafficCars(false);
  Time::set_timeScale(1);
  EnableCarSounds(true);
  HideStartersAndHud(parkourDashboardParent);
  SetText(parkourCompleted, "0");
  Show(TheManager::currentEventParent, false);
  Show(restartCarButton, false);
  Show(returnParkourButton, true);

  // A continue into the next parkour starts while the finished course still stands.
  if (parkourParent) Destroy(parkourParent);
  parkourParent =
      Resources::Instantiate(Resources::Load<GameObject>(CoursePath(runEvent, "Parkours")));
  Marker(checkpointCollider, "Events/CheckpointColliderParkour", 1);
  cr = checkpointCollider ? checkpointCollider->GetComponent<CheckpointRotator>()
                          : Ref<CheckpointRotator>();
  // A return before the first gate goes back to the start. The anchor lives with the course,
  // so it stands even when the starter it copies is gone (a retry after its success).
  lastCheckpointPosition = {};
  if (parkourParent) {
    // The course goes to the origin before the start anchor becomes its child; moving it
    // afterwards would carry the anchor away from the event's start.
    parkourParent->transform().set_position({0, 0, 0});
    ReceiveShadowsOnly(parkourParent);
    if (CrowdPlacement::instance)
      CrowdPlacement::instance->PlacePeopleStart(Ref<Transform>(&parkourParent->transform()));
    const Ref<GameObject> start = GameObject::Create("ParkourStart", parkourParent->transform());
    start->transform().set_position(runEvent.position);
    start->transform().set_rotation(runEvent.rotation);
    lastCheckpointPosition = Ref<Transform>(&start->transform());
  } else {
    Log::Error("parkour course missing for " + runEvent.eventType + runEvent.eventNo);
  }
  // Stands outside the course check: with a missing course the car still gets to the start, but
  // the anchor is empty and ReturnParkour then moves nothing.
  PutCarOnStart(runEvent.position, runEvent.rotation);
  BillboardInFront();
  AreaRayCast();
  CarAtRest();

  checkpoints = CourseGates(parkourParent);
  if (checkpointCollider && !checkpoints.empty() && checkpoints[0])
    checkpointCollider->transform().set_position(checkpoints[0]->transform().position());
  // Counting starts at gate 0, where the marker was just put. With 12 gates the labels read 12 in
  // total and 0 completed.
  currentCheckpointNumber = 0;
  SetText(totalCheckpointLabel, std::to_string(checkpoints.size()));
  SetText(completedCheckpointLabel, "0");
  Show(gamePlayParent, true);
  if (cr && cr->mainSprite) cr->mainSprite->color = Color(0.3f, 0, 1, 0.2f);
  TurnCameraTo(runEvent.rotation);
  Show(starterWaitParent, true);
  SetText(parkourTotal, std::to_string(checkpoints.size()));

  TheManager::dontApplyDownforce = true;  // the airborne car is not pushed down
  RunCountdown();
  // Control comes after this wait, so the car cannot leave the start while the countdown is set to
  // run.
  co_await Wait(3.5f);
  GoWithBoost(nextCheckpointParkourButton, nextCheckpointDiamondLabel);
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = true;
  co_await Wait(1);
}

// Puts the car 3 units above the anchor with the anchor's heading, so an anchor at (10, 5, 40)
// gives (10, 8, 40). It also stops the button's pulse and hides the advisor, even when there is no
// anchor to return to.
void MenuController::ReturnParkour() {
  if (returnParkourButton)
    if (const auto pulse = returnParkourButton->GetComponent<ScaleTween>())
      pulse->set_enabled(false);
  resetingCar = true;  // the landing is no jump
  if (lastCheckpointPosition) {
    const Transform& to = *lastCheckpointPosition;
    if (const Ref<Transform> car = CarTransform()) {
      car->set_position(to.position() + Vector3{0, 3, 0});
      car->set_rotation(to.rotation());
    }
    if (const auto body = CarBody()) {
      // Both speeds are cleared after the move; otherwise the car would keep the speed and spin of
      // its fall and might leave the gate again.
      body->set_angularVelocity({});
      body->set_velocity({});
    }
    TurnCameraTo(to.rotation());
  }
  DisableReturnParkourAdvisor();
}

// Only makes the return button pulse. The car stays where it is until ReturnParkour runs, which
// also switches the pulse off.
void MenuController::FalledFromParkour() {
  if (returnParkourButton) TheManager::ScaleTweener(returnParkourButton);
}

void MenuController::ActivateReturnParkourAdvisor() { Show(returnParkourAdvisorParent, true); }

void MenuController::DisableReturnParkourAdvisor() { Show(returnParkourAdvisorParent, false); }

}  // namespace game

namespace game {

namespace {

class ParkourKind final : public ChallengeKind {
 public:
  ParkourKind() : ChallengeKind("Parkour") {}
  int starterSlots() const override { return 5; }
  const char* entryTitle() const override { return "PARKOUR"; }
  const char* dashboardTitle(bool) const override { return "PARKOUR CHALLENGE"; }
  bool hasSetUp(bool) const override { return true; }
  bool keepsTimer() const override { return true; }  // no time limit
  Routine SetUp(MenuController& mc, bool) const override { return mc.StartParkour(); }
  Boost boost() const override { return Boost::GateSkip; }
  bool reportsCarReset() const override { return true; }

  // The last gate goes straight to the finish without AdvanceGate, so there is no step towards a
  // gate past the end of the list.
  void GateReached(MenuController& mc, bool lastGate) const override {
    if (lastGate)
      mc.FinishAtGate();
    else
      mc.AdvanceGate(mc.parkourCompleted);
  }

  // Hides the parkour's own controls and brings back the restart button that StartParkour hid. The
  // course itself is left standing: the next StartParkour or ContinueToFreeRoam destroys it.
  void CleanUpWin(MenuController& mc) const override {
    Show(mc.checkpointCollider, false);
    Show(mc.returnParkourButton, false);
    Show(mc.parkourDashboardParent, false);
    Show(mc.nextCheckpointParkourButton, false);
    if (mc.gpm) Show(mc.gpm->allGatesLockedParent, false);
    Show(mc.restartCarButton, true);
  }
  void ContinueToFreeRoam(MenuController& mc) const override {
    DestroyAndForget(mc.parkourParent);
    mc.DisableReturnParkourAdvisor();
  }
  // Can come in mid-run, so it does the win's hiding and also destroys the course.
  void Cancel(MenuController& mc) const override {
    DestroyAndForget(mc.parkourParent);
    Show(mc.parkourDashboardParent, false);
    Show(mc.returnParkourButton, false);
    Show(mc.restartCarButton, true);
    mc.DisableReturnParkourAdvisor();
    // The car may be inside a no-gravity zone of the course being destroyed. Outside a zone this
    // call returns at once.
    mc.ExitNoGravityZone();
    Show(mc.nextCheckpointParkourButton, false);
    if (mc.gpm) Show(mc.gpm->allGatesLockedParent, false);
  }
};

}  // namespace

std::unique_ptr<ChallengeKind> MakeParkourKind() { return std::make_unique<ParkourKind>(); }

}  // namespace game
