// Reaching a gate of a course: the marker pulses, and the running kind's gate rule moves it on,
// counts a lap or judges the finish with the steps below.
#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"

namespace game {

using namespace challenge_widgets;

// Handles the marker's gate being reached, by driving or by the parkour skip, and passes the
// decision to the running kind, whose rule uses the steps below. currentCheckpointNumber is the
// index of the gate the marker stands on, and an index outside the course is ignored. The gate is
// remembered before the rule runs, because the rule may move the index on.
void MenuController::MoveCheckpointCollider() {
  const int gates = static_cast<int>(checkpoints.size());
  if (gates == 0 || currentCheckpointNumber < 0 || currentCheckpointNumber >= gates) return;
  if (const auto& gate = checkpoints[currentCheckpointNumber])
    lastCheckpointPosition = Ref<Transform>(&gate->transform());
  if (cr) {
    TheManager::AlphaTweener(cr->panelObject);
    TheManager::ScaleTweener(cr->panelObject);
  }
  // Tested before the index moves: with 5 gates and index 3, the next gate is the last, so the
  // marker turns red.
  if (gates == currentCheckpointNumber + 2 && cr && cr->mainSprite)
    cr->mainSprite->color = Color(1, 0, 0, 0.1f);

  RunKind().GateReached(*this, currentCheckpointNumber == gates - 1);
}

void MenuController::AdvanceGate(const Ref<Label>& counter) {
  const int gates = static_cast<int>(checkpoints.size());
  if (currentCheckpointNumber + 1 >= gates) return;  // the last gate has no gate after it
  ++currentCheckpointNumber;
  if (checkpointCollider && checkpoints[currentCheckpointNumber])
    checkpointCollider->transform().set_position(
        checkpoints[currentCheckpointNumber]->transform().position());
  // The index equals the number of gates passed: leaving gate 0 shows "1".
  SetText(counter, std::to_string(currentCheckpointNumber));
  if (currentCheckpointNumber == gates - 1 && CrowdPlacement::instance)
    CrowdPlacement::instance->PlacePeopleFinish();
}

// The marker is only hidden; the ways out of the challenge destroy it.
void MenuController::FinishAtGate() {
  FinishedEvent();
  Show(checkpointCollider, false);
}

void MenuController::JudgePointsAtGate(bool lastGate) {
  wrongWay = false;
  // A huge start value lets the first distance measured to the new gate count as the closest.
  closestDistance = 1000000;
  wrongWayCount = 0;
  Show(wrongWayParent, false);
  if (!lastGate) return AdvanceGate(driftCurrentCheckpointLabel);
  FinishedScore();
  if (currentDriftPoints >= requiredPointsToComplete)
    FinishAtGate();
  else if (EndRun(RunOutcome::Failed))
    StartCoroutine(FinishedGameCoroutine(false, false));
}

// Offline the kind comes from the run's copy, so it still works once the starter is gone.
const ChallengeKind& MenuController::RunKind() const {
  if (!TheManager::onlineMode) return ChallengeKindNamed(runEvent.eventType);
  return ChallengeKindNamed(eventPropertiesOnline ? eventPropertiesOnline->eventType : "");
}

}  // namespace game
