// The garage controller's life: the entry sequence when the scene's controller is created, the
// step before the first frame, the per-frame step and the clean-up at destruction.
#include "garage/MainGarageManager.h"

#include "core/CarTemplates.h"
#include "core/CloudSaving.h"
#include "core/FrontLens.h"
#include "core/GameSettings.h"
#include "core/InterstitialGate.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarRecord.h"
#include "core/TheManager.h"
#include "garage/CustomisationHooks.h"
#include "garage/EntryPrompts.h"
#include "garage/FirstRun.h"
#include "garage/GarageSceneHooks.h"
#include "garage/GarageWidgets.h"
#include "garage/InSceneAds.h"
#include "garage/ShopSceneManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/text/NumberFormat.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"

namespace game {

// Its own named methods over those of the customisation menus, once customisation has
// registered them (CustomisationHooks::menuMethods).
const MethodTable& MainGarageManager::MethodsOfClass() {
  // The keys are plain strings, and Start's Invoke and InvokeRepeating name "RewardedEnabled" and
  // "UpdateToCloudM" in the same way. Renaming a method therefore leaves its key as it is, while
  // changing a key means changing each string that uses it. Being a lambda, the list is built only
  // when one of the tables below is.
  const auto OwnMethods = []() -> std::unordered_map<std::string, MethodTable::Fn> {
    return {{"UpdateMainLabels", Method(&MainGarageManager::UpdateMainLabels)},
            {"UpdateShowingCar", Method(&MainGarageManager::UpdateShowingCar)},
            {"SetActiveArrows", Method(&MainGarageManager::SetActiveArrows)},
            {"DisableArrows", Method(&MainGarageManager::DisableArrows)},
            {"SelectCarButton", Method(&MainGarageManager::SelectCarButton)},
            {"OpenFirstMenu", Method(&MainGarageManager::OpenFirstMenu)},
            {"InstantiateCurrentCar", Method(&MainGarageManager::InstantiateCurrentCar)},
            {"UseKM", Method(&MainGarageManager::UseKM)},
            {"UseMile", Method(&MainGarageManager::UseMile)},
            {"SetGraphicsQuality", Method(&MainGarageManager::SetGraphicsQuality)},
            {"UpdateKMLabels", Method(&MainGarageManager::UpdateKMLabels)},
            {"DisableBlur", Method(&MainGarageManager::DisableBlur)},
            {"AskRewarded", Method(&MainGarageManager::AskRewarded)},
            {"AskForPremium", Method(&MainGarageManager::AskForPremium)},
            {"ShowInstagramButton", Method(&MainGarageManager::ShowInstagramButton)},
            {"RewardedEnabled", Method(&MainGarageManager::RewardedEnabled)},
            {"CloseMarket", Method(&MainGarageManager::CloseMarket)},
            {"UpdateToCloudM", Method(&MainGarageManager::UpdateToCloudM)},
            {"CareerWillBeSaved", Method(&MainGarageManager::CareerWillBeSaved)},
            {"BuyCar", Method(&MainGarageManager::BuyCar)},
            {"CarBuy", Method(&MainGarageManager::CarBuy)},
            {"NotEnoughCash", Method(&MainGarageManager::NotEnoughCash)},
            {"ConfirmYes", Method(&MainGarageManager::ConfirmYes)},
            {"BuyNo", Method(&MainGarageManager::BuyNo)},
            {"BuyCarYes", Method(&MainGarageManager::BuyCarYes)},
            {"ClosePurchased", Method(&MainGarageManager::ClosePurchased)},
            {"ModifiedCarBought", Method(&MainGarageManager::ModifiedCarBought)},
            {"BuyModifiedCar", Method(&MainGarageManager::BuyModifiedCar)},
            {"OpenMarket", Method(&MainGarageManager::OpenMarket)},
            {"OpenDailyRewards", Method(&MainGarageManager::OpenDailyRewards)},
            {"OpenCars", Method(&MainGarageManager::OpenCars)},
            {"LookButton", Method(&MainGarageManager::LookButton)},
            {"LeaveLook", Method(&MainGarageManager::LeaveLook)},
            {"SetActiveAllButtons", Method(&MainGarageManager::SetActiveAllButtons)},
            {"MainWarning", Method(&MainGarageManager::MainWarning)},
            {"OpenMessage", Method(&MainGarageManager::OpenMessage)},
            {"CloseMessage", Method(&MainGarageManager::CloseMessage)},
            {"DisableMessage", Method(&MainGarageManager::DisableMessage)},
            {"CloseCareerCreatedParent", Method(&MainGarageManager::CloseCareerCreatedParent)},
            {"DisableCareerCreatedParent", Method(&MainGarageManager::DisableCareerCreatedParent)},
            {"ExitGameButton", Method(&MainGarageManager::ExitGameButton)},
            {"ExitGame", Method(&MainGarageManager::ExitGame)},
            {"DriveButton", Method(&MainGarageManager::DriveButton)},
            {"FreeModeButton", Method(&MainGarageManager::FreeModeButton)},
            {"TrafficModeButton", Method(&MainGarageManager::TrafficModeButton)},
            {"OpenMapsButton", Method(&MainGarageManager::OpenMapsButton)},
            {"OnlineModeButton", Method(&MainGarageManager::OnlineModeButton)},
            {"OnlineFreeButton", Method(&MainGarageManager::OnlineFreeButton)},
            {"OnlineRaceButton", Method(&MainGarageManager::OnlineRaceButton)},
            {"OnlineDragRaceButton", Method(&MainGarageManager::OnlineDragRaceButton)},
            {"OnlineDriftButton", Method(&MainGarageManager::OnlineDriftButton)},
            {"CancelOnline", Method(&MainGarageManager::CancelOnline)},
            {"OpenMapsMenu", Method(&MainGarageManager::OpenMapsMenu)},
            {"BackToCarsButton", Method(&MainGarageManager::BackToCarsButton)},
            {"ClickedMapArrowRight", Method(&MainGarageManager::ClickedMapArrowRight)},
            {"ClickedMapArrowLeft", Method(&MainGarageManager::ClickedMapArrowLeft)},
            {"UnlockMap", Method(&MainGarageManager::UnlockMap)},
            {"SelectMap", Method(&MainGarageManager::SelectMap)},
            {"OpenSettings", Method(&MainGarageManager::OpenSettings)},
            {"ActivateArrowsController", Method(&MainGarageManager::ActivateArrowsController)},
            {"ActivateSteeringController", Method(&MainGarageManager::ActivateSteeringController)},
            {"ActivateTiltController", Method(&MainGarageManager::ActivateTiltController)},
            {"LowGraphics", Method(&MainGarageManager::LowGraphics)},
            {"MediumGraphics", Method(&MainGarageManager::MediumGraphics)},
            {"HighGraphics", Method(&MainGarageManager::HighGraphics)},
            {"SetCameraViewDistance", Method(&MainGarageManager::SetCameraViewDistance)},
            {"SaveProfile", Method(&MainGarageManager::SaveProfile)},
            {"LoadProfile", Method(&MainGarageManager::LoadProfile)},
            {"HideProfileWarningPanel", Method(&MainGarageManager::HideProfileWarningPanel)},
            {"LoadProfileOkey", Method(&MainGarageManager::LoadProfileOkey)},
            {"CareerLoadedContinue", Method(&MainGarageManager::CareerLoadedContinue)},
            {"ShowRewardedVideo", Method(&MainGarageManager::ShowRewardedVideo)},
            {"HandleShowResult", Method(&MainGarageManager::HandleShowResult)},
            {"CloseRewardedAdSucces", Method(&MainGarageManager::CloseRewardedAdSucces)},
            {"OpenFacebook", Method(&MainGarageManager::OpenFacebook)},
            {"OpenTwitter", Method(&MainGarageManager::OpenTwitter)},
            {"OpenInstagram", Method(&MainGarageManager::OpenInstagram)},
            {"OpenPrivacyPolicy", Method(&MainGarageManager::OpenPrivacyPolicy)},
            {"OpenWebsite", Method(&MainGarageManager::OpenWebsite)},
            {"OpenTorvaneMotorcycle", Method(&MainGarageManager::OpenTorvaneMotorcycle)},
            {"EnyingButton", Method(&MainGarageManager::EnyingButton)},
            {"NotEnyingButton", Method(&MainGarageManager::NotEnyingButton)},
            {"ReviewButton", Method(&MainGarageManager::ReviewButton)},
            {"NoReviewButton", Method(&MainGarageManager::NoReviewButton)},
            {"OpenFacebookFromWindow", Method(&MainGarageManager::OpenFacebookFromWindow)},
            {"OpenInstagramFromWindow", Method(&MainGarageManager::OpenInstagramFromWindow)},
            {"OpenTwitterFromWindow", Method(&MainGarageManager::OpenTwitterFromWindow)},
            {"DisableEnyingAsk", Method(&MainGarageManager::DisableEnyingAsk)},
            {"AskForFollowing", Method(&MainGarageManager::AskForFollowing)},
            {"OpenFacebookFromWindowAsk", Method(&MainGarageManager::OpenFacebookFromWindowAsk)},
            {"OpenTwitterFromWindowAsk", Method(&MainGarageManager::OpenTwitterFromWindowAsk)},
            {"DisableFollowAsk", Method(&MainGarageManager::DisableFollowAsk)},
            {"OpenStore", Method(&MainGarageManager::OpenStore)},
            {"OpenInstagramFromRewarded", Method(&MainGarageManager::OpenInstagramFromRewarded)},
            {"CloseInstaFollowSuccess", Method(&MainGarageManager::CloseInstaFollowSuccess)},
            {"RemoveAdsPurchased", Method(&MainGarageManager::RemoveAdsPurchased)},
            {"PremiumPurchased", Method(&MainGarageManager::PremiumPurchased)},
            {"CloseAskPremium", Method(&MainGarageManager::CloseAskPremium)},
            {"ClosePremiumPurchased", Method(&MainGarageManager::ClosePremiumPurchased)},
            {"AcceptGDPRButton", Method(&MainGarageManager::AcceptGDPRButton)},
            {"DeclineGDPRButton", Method(&MainGarageManager::DeclineGDPRButton)},
            {"CloseDailyRewards", Method(&MainGarageManager::CloseDailyRewards)},
            {"ShowOffer", Method(&MainGarageManager::ShowOffer)}};
  };
  // Rests on Behaviour's table alone. It is a separate static from the one below, so a call made
  // before customisation registers its methods does not fix the smaller table for good.
  static const MethodTable alone(detail::BaseTable<Behaviour>(), OwnMethods());
  if (!CustomisationHooks::menuMethods) return alone;
  // Built on the first call that finds menuMethods set and kept from then on. A different table
  // registered later is not picked up, but clearing the pointer brings back the one without menus.
  static const MethodTable withMenus(CustomisationHooks::menuMethods, OwnMethods());
  return withMenus;
}

namespace {
// Registers during static initialisation, before a controller exists. Both members are static and
// outlive a scene, so a reset has to clear them by hand: a leftover Instance would keep Awake from
// installing the new controller, and a leftover hourSet would carry the old hour into a fresh run.
const bool kResetHook = [] {
  Runtime::AddResetHook("MainGarageManager", [] {
    MainGarageManager::Instance = nullptr;
    MainGarageManager::hourSet = false;
  });
  return true;
}();
}  // namespace

// ---- Entry ------------------------------------------------------------------------------------

void MainGarageManager::Awake() {
  (void)kResetHook;
  if (DEV_MODE_PANEL) DEV_MODE_PANEL->SetActive(false);
  FillGarageSceneHooks();
  // Only an empty slot is filled; a controller already installed stays.
  if (!Instance) Instance = Ref<MainGarageManager>(this);

  // The first entry sets noon. Later ones take up the hour kept in TheManager, so a game that left
  // it at 18 finds the garage at 18.
  if (hourSet) {
    if (skyController) skyController->set_hour(TheManager::theGameHour);
  } else {
    if (skyController) skyController->set_hour(12);
    TheManager::theGameHour = 12;
    hourSet = true;
  }

  TheManager::menu = true;
  garageLoaded = false;
  // This and the camera centre below are read before the narrow-screen shift, so both hold the
  // pose the scene came with.
  if (myCamera) cameraStartZ = myCamera->transform().localPosition().z;
  currentMenu = "Garage";
  if (cameraCenter) startedCameraCenterPos = cameraCenter->transform().position();
  TheManager::currentPlayerName.clear();
  Application::SetTargetFrameRate(60);
  TheManager::currentScene = std::string(kSceneName);
  LeaveRoomLeftOpen();
  TheManager::GetMaterials();

  // Must run before the first-time test and the prompt schedule, because it fills
  // currentGameStatus and openedBefore_ for them.
  CountEntry();
  // Screens with an aspect of 1.5 or less, such as 4:3 at about 1.33, get the pivot moved half a
  // unit along negative z. 16:9 at about 1.78 stays as it is.
  if (mainCamera && mainCamera->aspect() <= 1.5f && screenRatioPivot)
    screenRatioPivot->transform().Translate(Vector3(0, 0, -0.5f));
  if (currentGameStatus == 0) RunFirstTimeSetup();
  // A stored car that names no template (a damaged store) would leave the showroom empty-handed.
  const std::string stored = Saved::Get(keys::CurrentCarID);
  // The replacement is written back to the store, so later readers of the key get a known car as
  // well. An ID that names a template is not rewritten.
  if (!CarTemplates::IsCar(stored))
    Saved::Set(keys::CurrentCarID, CarTemplates::KnownCarOrFallback(stored));

  // Counts the entries of this process, while MainGarageOpenedNew counts over all runs. It rises
  // before the fades, the interstitial and the advisor test it, so the first entry is 1 for them.
  TheManager::mainGarageOpenedCount += 1;
  const bool firstEntryOfProcess = TheManager::mainGarageOpenedCount == 1;
  SetActive(fadeStart, firstEntryOfProcess);
  SetActive(fadeLoading, !firstEntryOfProcess);
  TryEntryInterstitial();
  // A pause left over from the scene before would otherwise silence the garage music.
  AudioListener::set_pause(false);

  // The advisor pushes the rewarded prompt aside. The prompt schedule further down may still take
  // the advisor away again.
  if (BankAdvisorShown(TheManager::mainGarageOpenedCount, Saved::Get(keys::BankOpened) == 1)) {
    ShowWithFade(bankAdvisorParent);
    SetActive(askRewardedParent, false);
  }

  InstantiateCars();

  // A unit that is neither of the two words, an empty one included, calls neither method.
  const std::string unit = Saved::Get(keys::DistanceUnit);
  if (unit == "KM")
    UseKM();
  else if (unit == "Mile")
    UseMile();
  UpdateMainLabels();
  ApplyOptionButtonColors();

  TheManager::SetBrakeMaterial(0.5f);
  if (directionalLight) directionalLight->shadows = LightShadows::None;
  // Fetched before RunPromptSchedule, which turns it on behind the rating prompt. With no camera
  // or no such component it stays empty and the prompt opens without blur.
  if (myCamera) blurEffect = myCamera->GetComponent<BlurEffect>();
  // Sets TheManager::premium, which RunPromptSchedule reads as an input, so the two must keep this
  // order.
  ApplyPremiumState();
  RunPromptSchedule(openedBefore_);

  SetActiveArrows();
  if (mainTitleLabel) mainTitleLabel->text = "GARAGE";
  if (myCamera) TheManager::cameraPosition = Ref<Transform>(myCamera->transform());
  ShowCarStatistics();
  SetGraphicsQuality();
  // The pivots live in FrontLens's statics, so each new garage has to replace those of the one
  // before.
  FrontLens::pivotRight = frontLensPivotRight;
  FrontLens::pivotLeft = frontLensPivotLeft;
}

// Keeps the count from before this entry and stores one more: with 4 in the store, openedBefore_
// becomes 4 and the store 5. The prompt schedule works with the 4.
void MainGarageManager::CountEntry() {
  currentGameStatus = Saved::Get(keys::GameStatus);
  openedBefore_ = Saved::Get(keys::MainGarageOpenedNew);
  Saved::Set(keys::MainGarageOpenedNew, openedBefore_ + 1);
}

void MainGarageManager::RunFirstTimeSetup() {
  // The game:: prefix picks the free function. Without it the call would find this method and
  // recurse without end.
  game::RunFirstTimeSetup();
  // Record and ID are both taken from the fallback car, so the two cannot disagree.
  scp = CarTemplates::Stock(CarTemplates::kFallbackCarID);
  currentCarID = std::string(CarTemplates::kFallbackCarID);
  // CountEntry read the status before the setup ran, so the member still holds 0 here and is moved
  // on by hand.
  currentGameStatus = 1;
}

void MainGarageManager::TryEntryInterstitial() {
  if (!GarageEntryInterstitialWanted(TheManager::mainGarageOpenedCount, Saved::Get(keys::RemoveAds),
                                     TheManager::noAdTime))
    return;
  // Reported whenever an interstitial is wanted, before it is known whether one is ready, so
  // requests can outnumber adverts shown.
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->InterstitialRequest("mainGarageManagerAwake");
  auto ads = Advertisements::Instance.get();
  if (ads && ads->IsInterstitialRedy()) {
    ads->ShowInterstitial(false);
    // The timer restarts only when an advert was shown. If none was ready the time keeps growing,
    // and a later entry can try again.
    TheManager::noAdTime = 0;
  }
}

void MainGarageManager::ApplyOptionButtonColors() {
  // The group gets a list and the stored number, so a button's place in the list is what ties it
  // to its setting. Reordering a list would colour the wrong button.
  ColorButtonGroup({arrowsActivateButton, steeringactivateButton, tiltActivateButton},
                   Saved::Get(keys::CurrentControllerType), activeButtonColor, deactiveButtonColor);
  ColorButtonGroup({lowGraphicsButton, mediumGraphicsButton, highGraphicsButton},
                   Saved::Get(keys::CurrentGraphicsLevel), activeButtonColor, deactiveButtonColor);
}

void MainGarageManager::ApplyPremiumState() {
  // The store decides, and TheManager::premium is the copy for this run. Only the premium case
  // touches the premium objects; the other leaves them as the scene has them.
  const bool premium = Saved::Get(keys::Premium) == 1;
  SetActive(premiumButtonMain, !premium);
  SetActive(premiumEnabledMain, premium);
  if (premium) DisableAllPremiumObjects();
  TheManager::premium = premium;
}

// Collects the inputs, lets EntryPromptSchedule decide and carries out the answer. The conditions
// for a prompt belong in that function, and only their effects belong here.
void MainGarageManager::RunPromptSchedule(int openedBefore) {
  EntryPromptInputs in;
  in.openedBefore = openedBefore;
  // Includes the present entry, unlike openedBefore, which covers all runs before it. With 4
  // stored, the first entry of a new run passes 4 and 1.
  in.openedThisProcess = TheManager::mainGarageOpenedCount;
  in.premium = TheManager::premium;
  in.askedPremium = Saved::Get(keys::AskedPremium);
  in.instagramFollowed = Saved::Get(keys::InstagramFollowed) == 1;
  in.internetReachable = Application::InternetReachability() != Reachability::NotReachable;
  const EntryPrompts prompts = EntryPromptSchedule(in);

  if (prompts.rating) {
    ShowWithFade(askForEnyingParent);
    TheManager::PositionTweener(askForEnyingPivot);
    // The blur stays on behind the prompt until one of the answers reaches BlurOff.
    if (blurEffect) {
      blurEffect->blurSize = 0;
      blurEffect->set_enabled(true);
    }
  }
  if (prompts.socialButton) ShowInstagramButton();
  if (prompts.rewarded) AskRewarded();
  // A count, not a flag: 0 asks nothing and 2 calls AskForPremium twice.
  for (int k = 0; k < prompts.premiumAsks; ++k) AskForPremium();
  // Comes after Awake has opened the advisor, so this has the last word on it at entry.
  if (prompts.hideBankAdvisor) SetActive(bankAdvisorParent, false);
}

void MainGarageManager::ShowCarStatistics() {
  // The slot is indexed only once both bounds hold: with five cars, 0 to 4 pass, while -1 and 5
  // leave the statistics untouched. The cast keeps the comparison signed.
  if (currentCarNumber < 0 || currentCarNumber >= static_cast<int>(cars.size()) ||
      !cars[currentCarNumber])
    return;
  auto stock = cars[currentCarNumber]->GetComponent<StockCarProperties>();
  if (stock) ShowStatistics(stock->carID, false);
}

// ---- Before the first frame, every frame, at destruction ---------------------------------------

void MainGarageManager::Start() {
  SetActive(CloudSavingPanelForAndroid, true);
  // The market's state is taken now and handed over, so that PlayLoop can later tell a market left
  // open from one the player opened during the intro.
  StartCoroutine(
      PlayLoop(TheManager::marketParent && TheManager::marketParent->activeInHierarchy()));
  SetActive(renderedTextureObject, false);
  // The first try comes after 1 second and the next ones 5 seconds apart, at 6, 11 and so on.
  // UpdateToCloudM lets a turn pass while the cloud is off or not initialised.
  InvokeRepeating("UpdateToCloudM", 1, 5);
  if (auto profile = CloudSaving::Instance.get()) {
    profile->carsLenght = static_cast<int>(cars.size());
    // Clearing first keeps the list from growing if the same profile meets a second garage.
    profile->carIDs.clear();
    for (const Ref<GameObject>& car : cars) {
      // An empty slot or a car without a stock record adds an empty ID instead of being skipped,
      // so carIDs keeps the length and indices of cars.
      auto stock = car ? car->GetComponent<StockCarProperties>() : Ref<StockCarProperties>();
      profile->carIDs.push_back(stock ? stock->carID : std::string());
    }
  }
  SetActive(rewardedVideoButtonObject, false);
  Invoke("RewardedEnabled", 6);
  StartConsent();
  InSceneAds::Service().SetCamera(Camera::main());
  OpenShopMenu(ShopSceneManager::TakePendingGarageMenu());
}

void MainGarageManager::StartConsent() {
  consent.Start(Settings::Get(SettingKey::ConsentAssetKey1),
                Settings::Get(SettingKey::ConsentAssetKey2));
  // Each handler tests its reference before calling back, and the numbers from Connect are kept so
  // that OnDestroy can disconnect exactly these two.
  Ref<MainGarageManager> self(this);
  consentCompleteId_ = consent.askComplete.Connect([self](ConsentAnswer answer) {
    if (self) self->OnCMComplete(answer);
  });
  consentErrorId_ = consent.askError.Connect([self](const ConsentError& error) {
    if (self) self->OnCMError(error);
  });
  // Asked only after both handlers are connected, so an answer that arrives during the call itself
  // is not lost.
  consent.Ask();
}

void MainGarageManager::Update() {
  // Adds the frame's seconds to the static timer that TryEntryInterstitial tests at entry and sets
  // back to 0 after an advert.
  TheManager::noAdTime += Time::deltaTime();
  OfferPosition();
}

// Ends the consent connections so that a late answer does not come to a controller that is gone.
void MainGarageManager::OnDestroy() {
  consent.askComplete.Disconnect(consentCompleteId_);
  consent.askError.Disconnect(consentErrorId_);
  // The texture is held as a runtime asset, so it has to be released by hand, and only if one was
  // made.
  if (renderTexture) RuntimeAssets::Release(renderTexture);
}

// ---- Routines -----------------------------------------------------------------------------------

Routine MainGarageManager::PlayLoop(bool marketLeftOpen) {
  // This short wait runs even when there is no intro, so the loop and the market check below never
  // happen inside Start itself.
  co_await Wait(0.1f);
  if (intro && backgroundMusicSource) {
    backgroundMusicSource->clip = intro;
    backgroundMusicSource->Play();
    // Wakes 0.02 seconds before the intro's end so that the loop takes over without a gap: a
    // 10-second intro waits 9.98 seconds.
    co_await Wait(intro->length() - 0.02f);
  }
  if (backgroundMusicSource) {
    backgroundMusicSource->clip = loop;
    // The loop on the left is the source's repeat flag; the one assigned as the clip above is the
    // controller's field. The intro was started without setting this flag.
    backgroundMusicSource->loop = true;
    backgroundMusicSource->Play();
  }
  // A bank the player opened while the intro played stays open.
  if (marketLeftOpen && TheManager::marketParent && TheManager::marketParent->activeInHierarchy())
    CloseMarket();
}

// Holds the car still by zeroing both its velocities on ten frames in a row, beginning with the
// next one. The car is looked up anew on each pass, so one that is replaced or removed midway is
// handled.
Routine MainGarageManager::KeepCarSamePlace() {
  co_await NextFrame();
  for (int frame = 0; frame < 10; ++frame) {
    if (TheManager::carObject) {
      if (auto body = TheManager::carObject->GetComponent<RigidBody>()) {
        body->set_velocity(Vector3::zero);
        body->set_angularVelocity(Vector3::zero);
      }
    }
    // The last pass, frame 9, does not wait, so the routine ends on the frame of its final reset.
    if (frame < 9) co_await NextFrame();
  }
}

// The labels hold text copied from the store, so whatever changes the cash or diamonds has to call
// this afterwards, as OpenInstagramFromRewarded does. The format groups thousands and drops
// decimals: 12500 reads 12,500.
void MainGarageManager::UpdateMainLabels() {
  if (cashLabel) cashLabel->text = Format(Saved::Get(keys::Cash), "n0");
  if (diamondLabel) diamondLabel->text = Format(Saved::Get(keys::Diamond), "n0");
}

}  // namespace game
