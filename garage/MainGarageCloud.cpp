// The garage's side of the cloud profile: the upload timer, the save and load buttons and the two
// notices.
#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/runtime/Routine.h"
#include "services/AnalyticsManager.h"

namespace game {

// Passes the garage's cloud requests to the CloudSaving instance and switches the windows that go
// with them. The repeating upload needs the saved cloud flag to be 1 and the profile initialised,
// while SaveProfile asks for neither. Loading takes two steps: LoadProfile only opens the warning,
// and LoadProfileOkey calls UpdatePlayerPrefs and closes it.
void MainGarageManager::UpdateToCloudM() {
  auto profile = CloudSaving::Instance.get();
  if (Saved::Get(keys::CloudEnabled) == 1 && profile && profile->cloudInitialised)
    profile->UpdateToCloud();
}

void MainGarageManager::CareerWillBeSaved() { StartCoroutine(CareerWillBeSavedCo()); }

// Runs on its own timer and does not wait for an upload to finish.
Routine MainGarageManager::CareerWillBeSavedCo() {
  SetActive(careerWillBeSavedParent, true);
  TheManager::PositionTweener(careerWillBeSavedParent);
  co_await Wait(2.5f);
  SetActive(careerWillBeSavedParent, false);
}

void MainGarageManager::ShowCareerLoaded() { ShowWithFade(careerLoadedParent); }

void MainGarageManager::SaveProfile() {
  if (auto profile = CloudSaving::Instance.get()) profile->UpdateToCloud();
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->SaveProfile("Garage");
}

void MainGarageManager::LoadProfile() { SetActive(WarningCloudSaving, true); }
void MainGarageManager::HideProfileWarningPanel() { SetActive(WarningCloudSaving, false); }

void MainGarageManager::LoadProfileOkey() {
  if (auto profile = CloudSaving::Instance.get()) profile->UpdatePlayerPrefs();
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->LoadProfile("Garage");
  SetActive(WarningCloudSaving, false);
}

// Loads the garage scene again, so that a new controller reads the store from the start.
void MainGarageManager::CareerLoadedContinue() {
  SceneLoaderManager::LoadThrough(std::string(kSceneName));
}

}  // namespace game
