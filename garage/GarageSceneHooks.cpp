/*
 * Answers the services' SceneHooks with the live garage controller. Hooks that act go through
 * OnGarage and do nothing when no garage is live; those that return something give null, false or
 * an empty string instead. The garage is looked up on each call, so the same hooks serve a garage
 * loaded later.
 */
#include "garage/GarageSceneHooks.h"

#include <string>

#include "garage/MainGarageManager.h"
#include "platform/scene/Transform.h"
#include "services/SceneHooks.h"

namespace game {
namespace {

MainGarageManager* Garage() { return MainGarageManager::Instance.get(); }

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A hook that runs `answer` on the live garage and does nothing without one.
template <class Answer>
auto OnGarage(Answer answer) {
  // Takes whatever arguments the hook has and passes them on after the garage, so one wrapper fits
  // hooks with and without parameters.
  return [answer](auto&&... args) {
    if (MainGarageManager* garage = Garage()) answer(*garage, args...);
  };
}

// Swaps the offers for their unlocked counterparts in place, so the open garage shows the purchase
// without being reloaded.
void GrantPremium(MainGarageManager& garage) {
  Show(garage.premiumButtonMain, false);
  Show(garage.premiumEnabledMain, true);
  Show(garage.premiumButtonSettings, false);
  Show(garage.askForPremiumParent, false);
  Show(garage.premiumEnabledSettings, true);
  Show(garage.premiumCustomizationParent, false);
  Show(garage.normalCustomizationParent, true);
  Show(garage.nitroLockedParent, false);
  Show(garage.nitroUnlockedParent, true);
  garage.CallMethod("PremiumPurchased");
  garage.DisableAllPremiumObjects();
}

// Hiding switches off every child of the stand, while showing switches on only the car at
// currentCarNumber and leaves the others as they are.
void ShowCarOnShow(MainGarageManager& garage, bool shown) {
  if (!shown) {
    if (garage.carPosition)
      for (int k = 0; k < garage.carPosition->transform().childCount(); ++k)
        garage.carPosition->transform().GetChild(k)->gameObject().SetActive(false);
    return;
  }
  const int shownCar = garage.currentCarNumber;
  if (shownCar >= 0 && shownCar < static_cast<int>(garage.cars.size()) && garage.cars[shownCar])
    garage.cars[shownCar]->SetActive(true);
}

GameObject* CarOnShow(const std::string& id) {
  MainGarageManager* garage = Garage();
  // The id must match the record of the car on show; a car that is merely in the list does not
  // count and gives null.
  if (!garage || !garage->scp || garage->scp->carID != id) return nullptr;
  const int shown = garage->currentCarNumber;
  if (shown < 0 || shown >= static_cast<int>(garage->cars.size())) return nullptr;
  return garage->cars[shown].get();
}

}  // namespace

void FillGarageSceneHooks() {
  SceneHooks::garage = []() -> Behaviour* { return Garage(); };
  SceneHooks::garageLabelsChanged = OnGarage([](MainGarageManager& g) { g.UpdateMainLabels(); });
  SceneHooks::openDailyRewards = OnGarage([](MainGarageManager& g) { g.OpenDailyRewards(); });
  SceneHooks::closeGarageMarket = OnGarage([](MainGarageManager& g) { g.CloseMarket(); });
  SceneHooks::garageMessage =
      OnGarage([](MainGarageManager& g, const std::string& text) { g.OpenMessage(text); });
  SceneHooks::garagePremiumGranted = OnGarage(GrantPremium);
  SceneHooks::garageBuyingRealCar = [] { return Garage() && Garage()->realCarBuy; };
  SceneHooks::garageShownCarId = [] { return Garage() ? Garage()->currentCarID : std::string(); };
  SceneHooks::showGarageCar = OnGarage(ShowCarOnShow);
  SceneHooks::garageCarOnShow = CarOnShow;
  SceneHooks::garageAdoptCarOnShow =
      OnGarage([](MainGarageManager& g) { g.AdoptShownCarRecord(); });
}

}  // namespace game
