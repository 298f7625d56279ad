// The road out of the garage: the drive panel with its free-roam and traffic drives, the maps
// control, the online panel with its four kinds and the waiting panel's cancel, and the offer
// check the drive and online buttons share.
#include "challenges/EventStatus.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/OfferTimer.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"
#include "services/AnalyticsManager.h"
#include "services/CarOffer.h"

namespace game {

namespace {
// Takes the player from the showroom to the city scene or into an online session. DriveButton
// stores the car on show and opens the drive panel, whose two buttons set the mode flags on
// TheManager before DriveCo fades out and loads the city. The online kinds go through StartOnline,
// which raises the online flag and hands the kind to the session, and CancelOnline takes that
// back. The flags are static and outlive the garage scene.
constexpr std::string_view kCity = "Freeroam";
constexpr float kDriveYaw = 40;
constexpr float kFadeSeconds = 0.3f;

bool Owned(std::string_view carId) { return Saved::Get(keys::CarOwned(carId)) == 1; }

// Epoch seconds shifted by the UTC offset, so the number reads as local wall time: 1000 at an
// offset of 7200 gives 8200.
std::int64_t LocalNow() {
  const DateTime now = Clock::Now();
  return now.epochSeconds + now.utcOffsetSeconds;
}

void GameStarted(const std::string& mode) {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->GameStarted(mode);
}

// A pivot the scene leaves empty is skipped, so either half of a panel may be absent.
void SlideIn(const Ref<GameObject>& pivot, Vector3 from) {
  if (!pivot) return;
  TheManager::PositionTweener(pivot);
  pivot->transform().set_localPosition(from);
}
}  // namespace

// Only an owned car is stored as the one to drive.
void MainGarageManager::StoreShownCarIfOwned() {
  // Without a record or ownership both the stored ID and currentCarID keep their values; otherwise
  // the two change together.
  if (!scp || !Owned(scp->carID)) return;
  Saved::Set(keys::CurrentCarID, scp->carID);
  currentCarID = scp->carID;
}

// The stored time moves on the first check and when an offer is due, but not on TooSoon, so
// repeated presses do not push the next offer further away.
void MainGarageManager::OfferCheck(bool fromOnlineButton) {
  const std::int64_t now = LocalNow();
  // A missing key becomes nullopt, which lets CheckOfferTime tell a first check from an old time.
  const std::optional<std::string> stored =
      Saved::Has(keys::offerTime) ? std::optional(Saved::Get(keys::offerTime)) : std::nullopt;
  const bool bought = Saved::Get(keys::CarOfferBought(currentCarID)) != 0;
  switch (CheckOfferTime(stored, now, bought)) {
    case OfferCheck::FirstCheck:
      Saved::Set(keys::offerTime, OfferTimeText(now));
      return;
    case OfferCheck::TooSoon:
      return;
    case OfferCheck::Offer:
      // Counts only the presses that reach an offer, per car and per button, even when no CarOffer
      // instance is there to show it.
      Saved::Add(fromOnlineButton ? keys::OnlineButtonPresses(currentCarID)
                                  : keys::DriveButtonPresses(currentCarID),
                 1);
      Saved::Set(keys::offerTime, OfferTimeText(now));
      if (auto offers = CarOffer::Instance.get()) offers->ShowOffer(currentCarID);
      return;
  }
}

void MainGarageManager::DriveButton() {
  if (!scp) return;
  if (!Owned(scp->carID)) {
    Log::Debug("DriveButton: car " + scp->carID + " is not owned");
    return;
  }
  // Has to precede OfferCheck, which uses currentCarID for the bought flag, the press counter and
  // the offer itself.
  StoreShownCarIfOwned();
  OfferCheck(false);
  SetActive(firstMenuParent, false);
  SetActive(carsMenuParent, false);
  SetActive(driveParent, true);
  TweenCameraPose(kDriveYaw, Vector3(0, startedCameraCenterPos.y, 0.1f), true);
  SlideIn(driveModesPivot, Vector3(250, 0, 0));
  SlideIn(driveModesPivotLeft, Vector3(-400, 0, 0));

  // The bar takes the share as a fraction and the label takes it times 100: 0.256 fills the bar to
  // 0.256 and reads "%25.6".
  const float share = EventStatus::CompletedShare();
  if (driveModesLeftEvent) driveModesLeftEvent->set_fillAmount(share);
  if (eventCompletedPercentageLabel)
    eventCompletedPercentageLabel->text = "%" + Format(share * 100, "F1");
  currentMenu = "Drive";
  SetActive(onlineModeParent, false);
}

// Writes both flags, since either may still be set from an earlier drive.
void MainGarageManager::FreeModeButton() {
  TheManager::trafficMode = false;
  TheManager::onlineMode = false;
  GameStarted("freeMode");
  StartCoroutine(DriveCo());
}

void MainGarageManager::TrafficModeButton() {
  TheManager::trafficMode = true;
  TheManager::onlineMode = false;
  GameStarted("trafficMode");
  StartCoroutine(DriveCo());
}

// The scene change waits 0.3 seconds so that the fade has time to show.
Routine MainGarageManager::DriveCo() {
  TheManager::AlphaTweener(fadeClose);
  SetActive(fadeClose, true);
  co_await Wait(kFadeSeconds);
  SceneLoaderManager::LoadThrough(std::string(kCity));
}

// Straight into the city with the car on show. An online flag left from a cancelled attempt would
// make the city wait for a room, so this drive is always offline.
void MainGarageManager::OpenMapsButton() {
  StoreShownCarIfOwned();
  TheManager::onlineMode = false;
  SceneLoaderManager::LoadThrough(std::string(kCity));
}

void MainGarageManager::OnlineModeButton() {
  GameStarted("onlineMode");
  TheManager::trafficMode = false;
  SlideIn(onlineModesPivot, Vector3(250, 0, 0));
  SlideIn(onlinePivotLeft, Vector3(-400, 0, 0));
  SetActive(driveParent, false);
  SetActive(onlineModeParent, true);
  OfferCheck(true);
}

// True means there is no connection and the warning is already up, so the caller only has to stop.
bool MainGarageManager::InternetError() {
  if (Application::InternetReachability() != Reachability::NotReachable) return false;
  MainWarning("Check your internet connection please.");
  return true;
}

// The connection test comes first, so a refusal leaves flags, panels and analytics untouched.
void MainGarageManager::StartOnline(EventTypeOnline kind, const std::string& gameMode) {
  if (InternetError()) return;
  TheManager::onlineMode = true;
  SetActive(waitingPanel, true);
  SetActive(onlineModeParent, false);
  GameStarted(gameMode);
  // Set before StartGame along with the online flag, so code running inside that call sees both.
  TheManager::eventTypeOnline = kind;
  if (auto session = OnlineSessionManager::Instance.get())
    session->StartGame(kind);
  else
    Log::Error("Online: no online session in this scene");
}

void MainGarageManager::OnlineFreeButton() {
  StartOnline(EventTypeOnline::FreeRoam, "onlineFreeMode");
}
void MainGarageManager::OnlineRaceButton() { StartOnline(EventTypeOnline::Race, "onlineRaceMode"); }
void MainGarageManager::OnlineDragRaceButton() {
  StartOnline(EventTypeOnline::DragRace, "onlineDragRaceMode");
}
void MainGarageManager::OnlineDriftButton() {
  StartOnline(EventTypeOnline::Drift, "onlineDriftMode");
}

// Swaps the panels back and drops the online flag. The kind keeps its last value, which the next
// StartOnline overwrites.
void MainGarageManager::CancelOnline() {
  SetActive(waitingPanel, false);
  SetActive(onlineModeParent, true);
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->CancelMultiplayer("connectingPanel");
  if (auto session = OnlineSessionManager::Instance.get()) session->CancelMultiplayer();
  TheManager::onlineMode = false;
}

}  // namespace game
