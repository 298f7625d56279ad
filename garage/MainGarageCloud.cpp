// The garage's side of the cloud profile: the upload timer and the two notices.
#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"

namespace game {

void MainGarageManager::UpdateToCloudM() {
  auto profile = CloudSaving::Instance.get();
  if (Saved::Get(keys::CloudEnabled) == 1 && profile && profile->cloudInitialised)
    profile->UpdateToCloud();
}

void MainGarageManager::CareerWillBeSaved() { StartCoroutine(CareerWillBeSavedCo()); }

Routine MainGarageManager::CareerWillBeSavedCo() {
  SetActive(careerWillBeSavedParent, true);
  TheManager::PositionTweener(careerWillBeSavedParent);
  co_await Wait(2.5f);
  SetActive(careerWillBeSavedParent, false);
}

void MainGarageManager::ShowCareerLoaded() { ShowWithFade(careerLoadedParent); }

}  // namespace game
