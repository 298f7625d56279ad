// Moving between the garage's menus: the first menu, the cars menu and the look mode with their
// camera poses, the title, the top buttons, the warning and message windows and the exit window.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageCameras.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Tweens.h"

namespace game {

namespace {
constexpr float kCameraSeconds = 1;
constexpr const char* kEase = "easeInOutCubic";
constexpr float kFirstMenuYaw = -140;
constexpr float kCarsMenuYaw = -145;
const Vector3 kCarsMenuCamera{-0.818f, 1.25f, 0.5f};
const Vector3 kLookCamera{0, 0.1f, -4.5f};
// Local height the top buttons slide to in look mode; LeaveLook brings them back to 0.
constexpr float kButtonsDownY = -300;

// Only raises a flag on the orbit component; the tween of cameraRotatePivot is started separately
// by the callers.
void ResetOrbit(const Ref<CameraRotateAroundObject>& orbit) {
  if (orbit) orbit->reset = true;
}
}  // namespace

// The camera rig to a menu pose: the centre turned to `yaw` and moved to `position` (world), and
// with `resetOrbit` the orbit pivot's turn undone.
void MainGarageManager::TweenCameraPose(float yaw, const Vector3& position, bool resetOrbit) {
  if (cameraCenter) {
    Tween::RotateTo(*cameraCenter,
                    Tween::Args("y", yaw, "z", 0, "time", kCameraSeconds, "easetype", kEase));
    Tween::MoveTo(*cameraCenter,
                  Tween::Args("position", position, "time", kCameraSeconds, "easetype", kEase));
  }
  // OpenFirstMenu stops here and leaves the orbit as it is; OpenCars goes on to undo it.
  if (!resetOrbit) return;
  ResetOrbit(cameraRotateAround);
  if (cameraRotatePivot)
    Tween::RotateTo(*cameraRotatePivot, Tween::Args("rotation", Vector3::zero, "islocal", true,
                                                    "time", kCameraSeconds, "easetype", kEase));
}

// ---- First menu, cars menu, look mode ----------------------------------------------------------

void MainGarageManager::OpenFirstMenu() {
  SetActive(firstMenuParent, true);
  SetActive(carsMenuParent, false);
  TweenCameraPose(kFirstMenuYaw, startedCameraCenterPos, false);
  SetActive(driveParent, false);

  // Back to the stored current car, so nothing later writes to a car only browsed.
  const std::string stored = Saved::Get(keys::CurrentCarID);
  // Each car is switched on or off by comparing its id with the stored one, and a car without
  // StockCarProperties is hidden. If no id matches, currentCarNumber keeps its earlier value.
  for (int k = 0; k < static_cast<int>(cars.size()); ++k) {
    if (!cars[k]) continue;
    auto stock = cars[k]->GetComponent<StockCarProperties>();
    const bool shown = stock && stock->carID == stored;
    cars[k]->SetActive(shown);
    if (shown) currentCarNumber = k;
  }
  TheManager::GetCurrentCarValues(true);
  // The index is checked because the loop may have found no match, or the garage may hold no cars.
  if (currentCarNumber >= 0 && currentCarNumber < static_cast<int>(cars.size()) &&
      cars[currentCarNumber])
    TakeShownCar(*cars[currentCarNumber]);
  if (scp) {
    // Id and price are replaced together, so neither is left over from a car that was only
    // browsed.
    currentCarID = scp->carID;
    currentPrice = scp->price;
  }
  UpdateCarValues();
  UpdateMaterials();
  UpdateCarLeds();
  TheManager::SetPartColors();
  StartCoroutine(KeepCarSamePlace());
}

void MainGarageManager::OpenCars() {
  SetActive(firstMenuParent, false);
  SetActive(driveParent, false);
  SetActive(onlineModeParent, false);
  SetActive(carsMenuParent, true);
  // From the first menu this is a turn of five degrees, from -140 to -145, together with the move
  // to the cars pose.
  TweenCameraPose(kCarsMenuYaw, kCarsMenuCamera, true);
  SetActiveArrows();
  currentMenu = "Garage";
}

void MainGarageManager::LookButton() {
  SetActive(cameraAroundButton, true);
  // LeaveLook acts only while this value is set.
  currentMenu = "LookCar";
  SetActiveAllButtons(false);
  if (mainButtonsPivot)
    Tween::MoveTo(*mainButtonsPivot, Tween::Args("y", kButtonsDownY, "islocal", true, "time", 0.5f,
                                                 "easetype", kEase));
  if (mainButtonsParent) {
    // The same AlphaTween serves both directions, so its ends are set before each start: 1 to 0
    // here, 0 to 1 in LeaveLook.
    if (auto fade = mainButtonsParent->GetComponent<AlphaTween>()) {
      fade->from = 1;
      fade->to = 0;
    }
    TheManager::AlphaTweener(mainButtonsParent);
  }
  SetActive(lookMenuParent, true);
  // The move is local to the rig, away from the rest position of zero that LeaveLook returns to,
  // so it holds whatever way the centre is turned.
  if (cameraAnimPivot)
    Tween::MoveTo(*cameraAnimPivot, Tween::Args("position", kLookCamera, "islocal", true, "time",
                                                kCameraSeconds, "easetype", kEase));
}

// The look mode's way out, the same moves played back.
void MainGarageManager::LeaveLook() {
  // Makes the exit harmless to repeat: the first call sets currentMenu to "Garage", so a second
  // one returns before restarting any tween.
  if (currentMenu != "LookCar") return;
  SetActive(cameraAroundButton, false);
  currentMenu = "Garage";
  SetActiveAllButtons(true);
  if (mainButtonsPivot)
    Tween::MoveTo(*mainButtonsPivot,
                  Tween::Args("y", 0, "islocal", true, "time", 0.5f, "easetype", kEase));
  if (mainButtonsParent) {
    if (auto fade = mainButtonsParent->GetComponent<AlphaTween>()) {
      fade->from = 0;
      fade->to = 1;
    }
    TheManager::AlphaTweener(mainButtonsParent);
  }
  SetActive(lookMenuParent, false);
  ResetOrbit(cameraRotateAround);
  if (cameraAnimPivot)
    Tween::MoveTo(*cameraAnimPivot, Tween::Args("position", Vector3::zero, "islocal", true, "time",
                                                kCameraSeconds, "easetype", kEase));
  if (cameraRotatePivot)
    Tween::RotateTo(*cameraRotatePivot, Tween::Args("rotation", Vector3::zero, "islocal", true,
                                                    "time", kCameraSeconds, "easetype", kEase));
}

// ---- Title, top buttons, windows ---------------------------------------------------------------

Routine MainGarageManager::ChangeTitle(std::string text) {
  if (mainTitleLabel) TheManager::AlphaTweener(mainTitleLabel->gameObject().self());
  co_await WaitRealtime(0.25f);
  if (mainTitleLabel) mainTitleLabel->text = std::move(text);
}

void MainGarageManager::SetActiveAllButtons(bool active) {
  for (const Ref<Button>& button : {rightArrow, leftArrow, settingsButton, openMarketButton})
    SetEnabled(button, active);
  // Comes after the loop, so whatever it decides about the arrows stands over the blanket state
  // just given.
  SetActiveArrows();
}

void MainGarageManager::MainWarning(const std::string& warningMessage) {
  SetActive(mainWarningParent, true);
  if (mainWarningLabel) mainWarningLabel->text = warningMessage;
  TheManager::ScaleTweener(mainWarningParent);
}

void MainGarageManager::OpenMessage(const std::string& message) {
  if (messageLabel) messageLabel->text = message;
  // The pivot is shrunk before the window is activated, so the message does not flash at full size
  // before the scale tween begins.
  if (messagePivot) messagePivot->transform().set_localScale(Vector3(0.01f, 0.01f, 0.01f));
  // CloseMessage runs an alpha tween on this same object, so full opacity is put back at each
  // opening.
  SetWidgetAlpha(messageParent, 1);
  SetActive(messageParent, true);
  TheManager::ScaleTweener(messagePivot);
}

// Starts the tween only; the window stays active until DisableMessage is called.
void MainGarageManager::CloseMessage() { TheManager::AlphaTweener(messageParent); }
void MainGarageManager::DisableMessage() { SetActive(messageParent, false); }

void MainGarageManager::CloseCareerCreatedParent() {
  // The message is opened before the career window is hidden, so one takes over from the other.
  // DisableCareerCreatedParent hides that window without any message.
  OpenMessage(
      "  This is your test car to help you start driving. Complete the available challenges and "
      "drive to the Car Shop to buy your first car. Good luck!");
  SetActive(newCareerCreatedParent, false);
}

void MainGarageManager::DisableCareerCreatedParent() { SetActive(newCareerCreatedParent, false); }

void MainGarageManager::ExitGameButton() {
  ShowWithFade(exitGameConfirmation);
  TheManager::ScaleTweener(exitGamePivot);
}

void MainGarageManager::ExitGame() { Application::Quit(); }

}  // namespace game
