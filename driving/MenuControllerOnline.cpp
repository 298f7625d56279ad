// The start of a room's online event in the city: the whole map open, the HUD hidden until the
// countdown or the free-roam start, then free roam or the event kind's course set-up.
#include "challenges/ChallengeKind.h"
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
    const EventProperties* record = eventPropertiesOnline.get();
    StartSetUp(ChallengeKindNamed(record ? record->eventType : ""), true,
               record && record->driftCheckpointMode);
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

void MenuController::DisableFreeModeParent() { Show(freeModeStart, false); }

}  // namespace game
