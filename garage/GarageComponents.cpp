/*
 * Makes the component types of the garage and transit scenes known to the content loader, and
 * wires the hooks through which core and service code reaches the garage, the online session and
 * analytics. RegisterGarageComponents fills the hooks first, then registers the types. Hooks that
 * act on a live object look it up when they are called, so they can be set before any scene
 * exists, and they do nothing while their target is not live.
 */
#include "garage/GarageComponents.h"

#include "core/CareerHooks.h"
#include "core/CloudSaving.h"
#include "core/SceneExitHooks.h"
#include "core/SceneLoaderManager.h"
#include "core/SceneOpenerButton.h"
#include "garage/CarShopArrowsButton.h"
#include "garage/GarageCameras.h"
#include "garage/MainGarageManager.h"
#include "garage/MapCards.h"
#include "garage/ShopSceneManager.h"
#include "garage/PerformanceManager.h"
#include "garage/SliderPercentage.h"
#include "garage/SmallGarageWidgets.h"
#include "garage/StoragePermission.h"
#include "online/OnlineSessionManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/CarOffer.h"
#include "services/DailyRewards.h"
#include "services/IAPManager.h"
#include "services/InGameAds.h"
#include "services/JsonController.h"
#include "services/PremiumButtons.h"
#include "services/SceneHooks.h"
#include "services/RewardedAdTimer.h"
#include "services/ShopManager.h"
#include "services/StorePriceLabel.h"

namespace game {
namespace {

// The cloud profile and the scene buttons reach the garage, the online session and analytics
// through these; analytics asks the map templates which scenes are free roam.
void FillGarageHooks() {
  // Compares the name with the mapSceneName of the templates under "MapObjects" and stops at the
  // first match; a scene that no template names gives false. The templates are asked for on every
  // call, so a newly added map needs no change here.
  SceneHooks::isMapScene = [](const std::string& scene) {
    for (const Ref<MapKeeper>& map : Resources::LoadAll<MapKeeper>("MapObjects"))
      if (map && map->mapSceneName == scene) return true;
    return false;
  };
  // The labels are redrawn after CareerWillBeSaved, so they show the state it leaves behind.
  CareerHooks::careerWillBeSaved = [] {
    if (auto garage = MainGarageManager::Instance.get()) {
      garage->CareerWillBeSaved();
      garage->UpdateMainLabels();
    }
  };
  CareerHooks::careerLoaded = [] {
    if (auto garage = MainGarageManager::Instance.get()) garage->ShowCareerLoaded();
  };
  // This only reports to analytics; ending the session is the separate cancelMultiplayer hook, so
  // a caller that wants both has to call both.
  SceneExitHooks::reportMultiplayerCancelled = [](const std::string& where) {
    if (auto analytics = AnalyticsManager::Instance.get()) analytics->CancelMultiplayer(where);
  };
  SceneExitHooks::cancelMultiplayer = [] {
    if (auto session = OnlineSessionManager::Instance.get()) session->CancelMultiplayer();
  };
  SceneExitHooks::destroyOnlineObject = [] {
    if (auto session = OnlineSessionManager::Instance.get()) session->DestroyOnlineObject();
  };
}

}  // namespace

void RegisterGarageComponents() {
  FillGarageHooks();
  // Scene content can name a type only once it is registered, so a component new to these scenes
  // needs a line in this list as well as its include.
  REGISTER_COMPONENT(SceneLoaderManager);
  REGISTER_COMPONENT(SceneOpenerButton);
  REGISTER_COMPONENT(ShopSceneManager);
  REGISTER_COMPONENT(CloudSaving);
  REGISTER_COMPONENT(MainGarageManager);
  REGISTER_COMPONENT(CarShopArrowsButton);
  REGISTER_COMPONENT(QuestionMarkButton);
  REGISTER_COMPONENT(DisableObjectButton);
  REGISTER_COMPONENT(QuitGameButton);
  REGISTER_COMPONENT(DestroyObjectButton);
  REGISTER_COMPONENT(StartAlphaFaderUpdate);
  REGISTER_COMPONENT(IgnoreUiRaycastWhenInactive);
  REGISTER_COMPONENT(CameraRotateAroundObject);
  REGISTER_COMPONENT(CameraRotateButton);
  REGISTER_COMPONENT(Camera_Flyby);
  REGISTER_COMPONENT(WidthKeepingCamera);
  REGISTER_COMPONENT(MapKeeper);
  REGISTER_COMPONENT(MapButton);
  REGISTER_COMPONENT(MapParentSizeSetter);
  REGISTER_COMPONENT(MapProperties);
  REGISTER_COMPONENT(SliderPercentage);
  REGISTER_COMPONENT(CheckPermission);
  REGISTER_COMPONENT(AskPermissionButton);
  REGISTER_COMPONENT(PerformanceManager);
  // The services the garage scene brings along; each keeps its first copy across scene loads.
  REGISTER_COMPONENT(AnalyticsManager);
  REGISTER_COMPONENT(Advertisements);
  REGISTER_COMPONENT(OnlineSessionManager);
  REGISTER_COMPONENT(JsonController);
  REGISTER_COMPONENT(JsonParserforOnline);
  // The store and its shop overlay.
  REGISTER_COMPONENT(IAPManager);
  REGISTER_COMPONENT(ShopManager);
  REGISTER_COMPONENT(MarketParent);
  REGISTER_COMPONENT(CloseMarketButton);
  REGISTER_COMPONENT(GetPremiumButton);
  REGISTER_COMPONENT(StorePriceLabel);
  REGISTER_COMPONENT(RemoveAdsButton);
  REGISTER_COMPONENT(RestorePurchasesButton);
  // Adverts.
  REGISTER_COMPONENT(AdInitializer);
  REGISTER_COMPONENT(RewardedAdTimer);
  REGISTER_COMPONENT(CarOffer);
  REGISTER_COMPONENT(DailyRewards);
  REGISTER_COMPONENT(InGameAdController);
  REGISTER_COMPONENT(AdBannerMarker);
}

}  // namespace game
