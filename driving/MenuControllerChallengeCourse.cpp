// Reaching a gate of a course: the marker moves on, the counters follow, and the last gate runs
// the kind's finish test.
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "challenges/TimerObject.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"

namespace game {

using namespace challenge_widgets;

void MenuController::MoveCheckpointCollider() {
  const int gates = static_cast<int>(checkpoints.size());
  if (gates == 0 || currentCheckpointNumber < 0 || currentCheckpointNumber >= gates) return;
  if (const auto& gate = checkpoints[currentCheckpointNumber])
    lastCheckpointPosition = Ref<Transform>(&gate->transform());
  if (cr) {
    TheManager::AlphaTweener(cr->panelObject);
    TheManager::ScaleTweener(cr->panelObject);
  }
  if (gates == currentCheckpointNumber + 2 && cr && cr->mainSprite)
    cr->mainSprite->color = Color(1, 0, 0, 0.1f);

  const bool online = TheManager::onlineMode;
  const std::string type =
      online ? (eventPropertiesOnline ? eventPropertiesOnline->eventType : "") : runEvent.eventType;
  const int lap = online ? (eventPropertiesOnline ? eventPropertiesOnline->lap : 0) : runEvent.lap;
  const bool atLast = currentCheckpointNumber == gates - 1;

  auto advance = [&](const Ref<Label>& counter) {
    if (atLast) return;  // the last gate has no gate after it
    ++currentCheckpointNumber;
    if (checkpointCollider && checkpoints[currentCheckpointNumber])
      checkpointCollider->transform().set_position(
          checkpoints[currentCheckpointNumber]->transform().position());
    SetText(counter, std::to_string(currentCheckpointNumber));
    if (currentCheckpointNumber == gates - 1 && CrowdPlacement::instance)
      CrowdPlacement::instance->PlacePeopleFinish();
  };
  auto finish = [&] {
    FinishedEvent();
    Show(checkpointCollider, false);
  };

  if (type == "TimeTrial") {
    if (!atLast || !(timerClass && timerClass->time > 0)) {
      advance(completedCheckpointLabel);
    } else if (lap != 0) {
      if (cr && cr->mainSprite) cr->mainSprite->color = Color(0, 1, 1, 0.2f);
      ++currentLap;
      SetText(currentLapLabel, std::to_string(currentLap));
      if (currentLap == lap) {
        finish();
      } else {
        currentCheckpointNumber = 0;
        if (checkpointCollider && checkpoints[0])
          checkpointCollider->transform().set_position(checkpoints[0]->transform().position());
        SetText(completedCheckpointLabel, "0");
      }
    } else {
      finish();
    }
  } else if (type == "Parkour") {
    if (atLast)
      finish();
    else
      advance(parkourCompleted);
  } else if (type == "DriftExtreme" || type == "DragRace") {
    wrongWay = false;
    closestDistance = 1000000;
    wrongWayCount = 0;
    Show(wrongWayParent, false);
    if (atLast) {
      FinishedScore();
      if (currentDriftPoints >= requiredPointsToComplete)
        finish();
      else if (EndRun(RunOutcome::Failed))
        StartCoroutine(FinishedGameCoroutine(false, false));
    } else {
      advance(driftCurrentCheckpointLabel);
    }
  }
}

}  // namespace game
