// The start of a room's online event in the city: the whole map open, the HUD hidden until the
// countdown or the free-roam start, then free roam or the event kind's course set-up.
#include "challenges/ChallengeRules.h"
#include "challenges/ChallengeWidgets.h"
#include "challenges/EventProperties.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "services/AnalyticsManager.h"

namespace game {

using namespace challenge_widgets;

namespace {
// The dashboard title of an online event: the offline titles, but the drag race is "DRAG-RACE".
const char* OnlineDashboardTitle(std::string_view type) {
  return type == "DragRace" ? "DRAG-RACE" : DashboardTitle(type);
}
}  // namespace

void MenuController::StartOnlineEvent() {
  Show(PausePanelRetryCover, false);
  EnableAirport();
  EnableCity();
  EnableOffroad();
  EnablePort();
  if (gpm)
    for (const Ref<GameObject>& piece : {gpm->airportOffroadConnection, gpm->portCityConnection,
                                         gpm->cityOffroadConnection, gpm->cityAirportConnection})
      Show(piece, true);
  SetAlpha(gamePlayParent, 0);
  Log::Debug("StartOnlineEvent");
  if (AnalyticsManager::Instance && eventPropertiesOnline)
    AnalyticsManager::Instance->EventStarted(eventPropertiesOnline->eventType,
                                             eventPropertiesOnline->eventNo);
  OpenEventStart();

  if (TheManager::eventTypeOnline == EventTypeOnline::FreeRoam) {
    // The waiting card stays while the computer cars take their seats; the free-roam start
    // closes it with its backdrop when the player gets the car.
    StartCoroutine(StartFreeRoamOnline());
  } else {
    const std::string type = eventPropertiesOnline ? eventPropertiesOnline->eventType : "";
    const char* title = OnlineDashboardTitle(type);
    if (title) SetText(currentDashboardTitleLabel, title);
    const bool known = type == "TimeTrial" || type == "Parkour" || type == "StreetShow" ||
                       type == "DriftExtreme" || type == "DragRace";
    if (known) runOutcome = RunOutcome::Running;
    if (known && type != "Parkour" && timerObject) Destroy(timerObject);
    if (known && type != "Parkour") timerObject = {};
    if (known) Show(eventLoadingParent, type == "StreetShow");
    if (type == "TimeTrial") {
      eventCo = StartCoroutine(StartTimeTrial(true));
    } else if (type == "Parkour") {
      eventCo = StartCoroutine(StartParkour());
    } else if (type == "StreetShow") {
      eventCo = StartCoroutine(StartStreetShow());
    } else if (type == "DriftExtreme") {
      Show(eventLoadingParent, !eventPropertiesOnline->driftCheckpointMode);
      eventCo = StartCoroutine(StartDriftExtreme(true));
    } else if (type == "DragRace") {
      Show(eventLoadingParent, true);
      eventCo = StartCoroutine(StartDragRace());
    } else {
      // A kind without an online set-up starts no course; the leave button still leaves.
      Log::Error("StartOnlineEvent: no online set-up for \"" + type + "\"");
    }
  }
  Show(leaveEventButton, true);
  Saved::Add(keys::TotalLose, 1);
}

Routine MenuController::StartFreeRoamOnline() {
  co_await WaitRealtime(5);
  Show(OnlineLoadingPanel, false);
  SetAlpha(gamePlayParent, 1);
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->set_enabled(true);
  if (TheManager::carObject) TheManager::carObject->transform().set_rotation(Quaternion::identity);
  if (TheManager::vehicleCamera)
    TheManager::vehicleCamera->transform().set_rotation(Quaternion::identity);
  if (TheManager::carObject)
    if (const auto body = TheManager::carObject->GetComponent<RigidBody>())
      body->isKinematic = false;
  if (TheManager::vehicleController) TheManager::vehicleController->canControl = true;
  DisableBlur();
}

void MenuController::CancelMultiplayerButton() {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->CancelMultiplayer("waitingPanel");
  if (OnlineSessionManager::Instance) OnlineSessionManager::Instance->CancelMultiplayer();
}

}  // namespace game
