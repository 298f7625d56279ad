// The city's creation step, first frame and per-frame step.
#include "driving/GamePlayManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "challenges/ChallengeKind.h"
#include "challenges/CourseHooks.h"
#include "core/AdvertClock.h"
#include "core/CarKeeper.h"
#include "core/CloudSaving.h"
#include "core/InterstitialGate.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/FollowCamera.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {
// A null parent is allowed: the copy is then made without one, so a scene with no events parent
// still gets its starters and markers.
Ref<GameObject> MakeUnder(const Ref<GameObject>& original, const Ref<GameObject>& parent) {
  return parent ? Resources::Instantiate(original, parent->transform())
                : Resources::Instantiate(original);
}
}  // namespace

// The kind is turned into a std::string first because a std::string_view cannot simply be joined
// on with + here.
std::string GamePlayManager::StarterPath(int level, std::string_view kind, int i) {
  return "Events/EventStarters/" + std::to_string(level) + "/" + std::string(kind) + "/" +
         std::to_string(i);
}

// The 0 for other levels means "no distance" and must not reach a camera. ApplyGraphicsLevel tests
// for levels 0 to 2 before it asks.
float GamePlayManager::FarClipForLevel(int level) {
  switch (level) {
    case 0:
      return 250;
    case 1:
      return 350;
    case 2:
      return 400;
    default:
      return 0;
  }
}

// Shuffles only the front of the list and cuts the rest off. With count 5 and wanted 3, draws of
// 3, 1 and 4 turn 0 1 2 3 4 into 3 1 2 0 4, leave it so, then make it 3 1 4 0 2, and the result is
// 3, 1, 4. A zero or negative count or wanted gives an empty list.
std::vector<int> GamePlayManager::PickDistinct(int count, int wanted) {
  std::vector<int> indices(std::max(count, 0));
  std::iota(indices.begin(), indices.end(), 0);
  const int n = std::min<int>(wanted, int(indices.size()));
  // Each draw starts at k, so an index already picked is never moved again and cannot come up
  // twice. The upper bound is left out of the draw, which keeps the index inside the list.
  for (int k = 0; k < n; ++k) std::swap(indices[k], indices[Random::Range(k, int(indices.size()))]);
  indices.resize(std::max(n, 0));
  return indices;
}

// The order matters here: the car comes before what reads it, the camera before its transform is
// stored, and MenuController's AwakeCall last, when its links are set.
void GamePlayManager::Awake() {
  // Both hooks look Instance up when they are called, not now, so it does not matter that it is
  // set a few lines further down.
  OnlineCity::live = []() -> Ref<Behaviour> { return Instance; };
  CourseHooks::onlineStartGrid = [](const Ref<Transform>& grid) {
    if (Instance) Instance->carStartPositionOnline = grid;
  };
  // An Instance that is already set is kept; a second component does not replace it.
  if (!Instance) Instance = Ref<GamePlayManager>(this);
  if (OnlineSessionManager::Instance) OnlineSessionManager::Instance->FreeroamLoaded();
  InterstitialGate();

  // The list is gathered once. DayLook and NightLook only walk it, so an object tagged later is
  // not switched with the others.
  nightObjects = GameObject::FindGameObjectsWithTag("no");
  SetActiveAllDetailAreas(false);

  // These are statics that outlive a scene, so what an earlier scene or mode left in them is
  // overwritten here.
  TheManager::currentScene = "Gameplay";
  TheManager::menu = false;
  TheManager::driftExtremeMode = false;
  TheManager::driftMode = false;
  RewardedPromptCounter();

  // The time scale is global too; a value left by a paused or slowed scene would carry over into
  // this one.
  Time::set_timeScale(1);
  if (carStartPositionMain) TheManager::CreateCarForGamePlay(carStartPositionMain->transform());
  // Read only after CreateCarForGamePlay has had its turn, so that this is the car of this scene.
  vehicleController = TheManager::vehicleController;
  if (menuController) menuController->EnableCarSounds(true);

  // Challenge starters and free-money markers belong to offline play; the pickups below are placed
  // in both modes.
  if (!TheManager::onlineMode) {
    EventStarter();
    PlaceFreeMoney();
  }
  TheManager::RefillNOSTank();
  PlacePickups();
  ApplyGraphicsLevel();

  TheManager::menuController = menuController;
  if (menuController) menuController->gpm = Ref<GamePlayManager>(this);
  // Must follow ApplyGraphicsLevel, which looks up mainGamePlayCam from the vehicle camera.
  // Without a camera the stored position is left as it was.
  if (TheManager::mainGamePlayCam)
    TheManager::cameraPosition = Ref<Transform>(&TheManager::mainGamePlayCam->transform());
  StartTraffic();
  if (menuController) menuController->AwakeCall();
}

// Each early return leaves noAdTime running, so the wait goes on into the next opening. Update
// adds the frame times to it.
void GamePlayManager::InterstitialGate() {
  if (Saved::Get(keys::MainGarageOpenedNew) == 1) return;
  if (!InterstitialGateOpen(Saved::Get(keys::RemoveAds), TheManager::noAdTime,
                            advert_clock::kLeaveSeconds))
    return;
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->InterstitialRequest("gamePlayManager");
  if (Advertisements::Instance && Advertisements::Instance->IsInterstitialRedy())
    Advertisements::Instance->ShowInterstitial(false);
  // The wait starts again once the gate has let a request through, whether or not an advert was
  // ready to show.
  TheManager::noAdTime = 0;
}

// Counts offline openings by players without Premium. From a stored 0 the first three only save 1,
// 2 and 3; the fourth asks, and the count goes back to 0 if an interstitial is ready.
void GamePlayManager::RewardedPromptCounter() {
  if (Saved::Get(keys::Premium) == 1 || TheManager::onlineMode) return;
  const int opened = Saved::Get(keys::FreeroamOpenedCountForAd) + 1;
  Saved::Set(keys::FreeroamOpenedCountForAd, opened);
  if (opened != 4) return;
  if (menuController) menuController->AskRewarded();
  if (Advertisements::Instance && Advertisements::Instance->IsInterstitialRedy())
    Saved::Set(keys::FreeroamOpenedCountForAd, 0);
}

// Makes one starter for each slot of each kind, at the level saved for that slot. It removes
// nothing, so a further call adds to the starters already there.
void GamePlayManager::EventStarter() {
  TheManager::currentEventParent = eventsParent;
  for (const ChallengeKind* kind : ChallengeKinds()) {
    for (int i = 0; i < kind->starterSlots(); ++i) {
      const int level = Saved::Get(keys::ChallengeLevel(kind->name(), std::to_string(i)));
      const std::string path = StarterPath(level, kind->name(), i);
      // Checked before loading because a level with no starter is a normal case: the slot stays
      // empty and the loop goes on.
      if (!Resources::Exists(path)) {
        Log::Debug("no challenge starter at " + path);  // that challenge is done or not made
        continue;
      }
      MakeUnder(Resources::Load<GameObject>(path), eventsParent);
    }
  }
}

void GamePlayManager::PlaceFreeMoney() {
  const Ref<GameObject> marker = Resources::Load<GameObject>("Events/FreeMoney");
  if (!marker || !freeMoneySpawnpositions) return;
  Transform& groups = freeMoneySpawnpositions->transform();
  // At most four groups are used; further children are ignored, and fewer children simply give
  // fewer groups.
  for (int g = 0; g < std::min(4, groups.childCount()); ++g) {
    Transform& group = *groups.GetChild(g);
    const std::vector<int> picked = PickDistinct(group.childCount(), 3);
    if (picked.size() < 3)
      Log::Debug("free-money group " + std::to_string(g) + " has fewer than 3 points");
    for (std::size_t j = 0; j < picked.size(); ++j) {
      const Ref<GameObject> made = MakeUnder(marker, eventsParent);
      // The record and the position belong to the marker's first child, so a copy without children
      // is passed over.
      if (!made || made->transform().childCount() == 0) continue;
      Transform& first = *made->transform().GetChild(0);
      if (const auto record = first.GetComponent<EventProperties>())
        record->eventNo = j < 2 ? std::to_string(j) : (Random::Range(0, 2) == 0 ? "0" : "1");
      // World positions on both sides, so the place does not depend on where eventsParent stands.
      // Only the child moves; the marker's root stays put.
      first.set_position(group.GetChild(picked[j])->position());
    }
  }
}

// Picks one of the cash layouts 0 to 4 and one of the diamond layouts 0 to 2, each standing at the
// world origin.
void GamePlayManager::PlacePickups() {
  cashParent = Resources::Instantiate(
      Resources::Load<GameObject>("CashParents/" + std::to_string(Random::Range(0, 5))),
      Vector3::zero, Quaternion::identity);
  diamondParent = Resources::Instantiate(
      Resources::Load<GameObject>("DiamondParents/" + std::to_string(Random::Range(0, 3))),
      Vector3::zero, Quaternion::identity);
}

void GamePlayManager::ApplyGraphicsLevel() {
  if (TheManager::vehicleCamera)
    TheManager::mainGamePlayCam = TheManager::vehicleCamera->GetComponentInChildren<Camera>(true);
  // A reference to the static, taken after the lookup above. With no vehicle camera it is whatever
  // camera was stored before, possibly none.
  const Ref<Camera>& camera = TheManager::mainGamePlayCam;
  const int level = TheManager::currentGraphicsLevel();
  // Any other level leaves the far plane, the shadows and the projector as the scene set them.
  if (level >= 0 && level <= 2) {
    if (camera) camera->farClipPlane = FarClipForLevel(level);
    if (directionalLight)
      directionalLight->shadows = level == 0 ? LightShadows::None : LightShadows::Soft;
    // The projector is on at level 2 only, while soft shadows start at level 1.
    if (TheManager::carKeeper && TheManager::carKeeper->shadowProjector)
      TheManager::carKeeper->shadowProjector->SetActive(level == 2);
  }
  // Taken after the level is applied, so the menu's default is the distance now in use.
  if (menuController && camera) menuController->defaultCameraFar = camera->farClipPlane;
}

// Needs the player's car, so Awake calls it after the car is created. With traffic off, the
// scene's traffic manager is removed instead.
void GamePlayManager::StartTraffic() {
  if (!TheManager::trafficMode) {
    if (trafficManager) Destroy(trafficManager);
    return;
  }
  trafficSpawnerObject = Resources::Instantiate(Resources::Load<GameObject>("Misc/TrafficSpawner"));
  if (trafficSpawnerObject && TheManager::carObject) {
    // Hung under the car so that it travels with it; the zero local position then puts it exactly
    // on the car's origin.
    trafficSpawnerObject->transform().SetParent(&TheManager::carObject->transform(), false);
    trafficSpawnerObject->transform().set_localPosition(Vector3::zero);
  }
}

void GamePlayManager::Start() {
  if (skyController) {
    // The hour is set before isDay is asked, since the first look depends on it. nightTime is not
    // touched here, so after a night start the first Update applies the night look once more and
    // sets the flag.
    skyController->set_hour(TheManager::theGameHour);
    if (skyController->isDay())
      DayLook();
    else
      NightLook();
  }
  if (menuController) menuController->StartCall();
  // The call is made by name, first after 3 seconds and then every 10, so the name has to match an
  // entry in the method table below.
  if (Saved::Get(keys::CloudEnabled) == 1) InvokeRepeating("UpdateToCloudM", 3, 10);
}

void GamePlayManager::Update() {
  TheManager::noAdTime += Time::deltaTime();
  if (directinalLightLensFlare && directionalLight)
    directinalLightLensFlare->color = directionalLight->color;
  if (!skyController) return;
  // nightTime remembers the look in use, so materials and objects are switched only when day and
  // night change over, not every frame.
  if (skyController->isNight() && !nightTime) {
    NightLook();
    nightTime = true;
  }
  if (skyController->isDay() && nightTime) {
    DayLook();
    nightTime = false;
  }
}

void GamePlayManager::DayLook() {
  // Loaded on first need and then kept; a texture already set in the scene is used as it is.
  if (!mainBuildingAtlasDay)
    mainBuildingAtlasDay = Resources::Load<Texture>("Misc/MainBuildingAtlasDay");
  if (mainBuildingMaterial) {
    mainBuildingMaterial->SetTexture(Material::kMainTexture, mainBuildingAtlasDay);
    mainBuildingMaterial->set_shader(Shader::Find("Mobile/DiffuseCustom"));
  }
  if (directinalLightLensFlare) directinalLightLensFlare->brightness = 0.5f;
  // An object may have been destroyed since Awake gathered the list, hence the test on each.
  for (const Ref<GameObject>& night : nightObjects)
    if (night) night->SetActive(false);
}

void GamePlayManager::NightLook() {
  if (!mainBuildingAtlasNight)
    mainBuildingAtlasNight = Resources::Load<Texture>("Misc/MainBuildingAtlasNight");
  if (mainBuildingMaterial) {
    mainBuildingMaterial->SetTexture(Material::kMainTexture, mainBuildingAtlasNight);
    // The self-illuminated shader gives the buildings light of their own, so they do not depend on
    // the directional light at night.
    mainBuildingMaterial->set_shader(Shader::Find("Legacy Shaders/Self-Illumin/Diffuse"));
  }
  if (directinalLightLensFlare) directinalLightLensFlare->brightness = 0.2f;
  for (const Ref<GameObject>& night : nightObjects)
    if (night) night->SetActive(true);
}

// Switches only the first child of each area; the area object itself keeps its state. Empty
// entries and areas without children are skipped.
void GamePlayManager::SetActiveAllDetailAreas(bool active) {
  for (const Ref<GameObject>& area : detailAreas)
    if (area && area->transform().childCount() > 0)
      area->transform().GetChild(0)->gameObject().SetActive(active);
}

void GamePlayManager::UpdateToCloudM() {
  // Tested on every call because the timer may start before the cloud is ready; such a call does
  // nothing and the next one tries again.
  if (CloudSaving::Instance && CloudSaving::Instance->cloudInitialised)
    CloudSaving::Instance->UpdateToCloud();
}

// Puts the scene's record for the room's event type in place before StartOnlineEvent runs. Other
// types keep the record that was there, and the start is still called.
void GamePlayManager::OnlineEventSelect() {
  if (!OnlineSessionManager::Instance || !MenuController::Instance) return;
  switch (OnlineSessionManager::Instance->eventTypeOnline) {
    case EventTypeOnline::Race:
      MenuController::Instance->eventPropertiesOnline = _TimeTrial;
      break;
    case EventTypeOnline::DragRace:
      MenuController::Instance->eventPropertiesOnline = _Drag;
      break;
    case EventTypeOnline::Drift:
      MenuController::Instance->eventPropertiesOnline = _Drift;
      break;
    default:
      break;
  }
  MenuController::Instance->StartOnlineEvent();
}

// Marks the first TotalPlayerCount rows as taken and leaves the later ones as they are. With 4
// rows, a count of 3 marks rows 0 to 2 and the title says players are being found; 4 or more marks
// all four and says the room is full.
void GamePlayManager::AddCarForUIOnline(int TotalPlayerCount) {
  const int rows = std::min<int>(TotalPlayerCount, int(onlineCarsImg.size()));
  for (int k = 0; k < rows; ++k) {
    const OnlineCars& row = onlineCarsImg[k];
    if (row.carIMG)
      if (const auto sprite = row.carIMG->GetComponent<Sprite>()) sprite->color = Color(0, 1, 0, 1);
    if (row.freeOnlineAccepted) row.freeOnlineAccepted->gameObject().SetActive(true);
    if (row.freeOnlineNotAccepted) row.freeOnlineNotAccepted->gameObject().SetActive(false);
  }
  if (OnlineWaitTitle)
    if (const auto title = OnlineWaitTitle->GetComponentInChildren<Label>(true))
      title->text = !onlineCarsImg.empty() && TotalPlayerCount >= int(onlineCarsImg.size())
                        ? "ROOM FULL"
                        : "FINDING PLAYERS";
}

void GamePlayManager::NameSeatForUIOnline(int seat, const std::string& name) {
  // Seats count from 0. A seat outside the rows, or a row without its image, is ignored.
  if (seat < 0 || seat >= int(onlineCarsImg.size()) || !onlineCarsImg[seat].carIMG) return;
  if (const auto caption = onlineCarsImg[seat].carIMG->GetComponentInChildren<Label>(true))
    caption->text = name;
}

int GamePlayManager::roundInt(int cash) const {
  // The inner max keeps the upper limit from falling below 10, as std::clamp needs low <= high. A
  // bet of 0 therefore gives 10 whatever comes in.
  cash = std::clamp(cash, 10, std::max(10, TheManager::desiredCashBet() * 10));
  const int step = cash < 1000 ? 10 : 100;
  // The division is done in float so that there is a fraction to round. With a high enough limit,
  // 237 gives 23.7 and so 240, 1250 gives 12.5 and so 1200, and 1350 gives 13.5 and so 1400.
  return Mathf::RoundToInt(float(cash) / step) * step;  // halves go to the even multiple
}

// Inside this method the parameter hides the Time class, so the frame clock cannot be reached by
// its plain name here.
void GamePlayManager::WaitCounterForOnline(int Time) {
  if (!OnlineWaitValue) return;
  if (const auto label = OnlineWaitValue->GetComponentInChildren<Label>(true))
    label->text = "Est. Time : " + std::to_string(Time);
}

// Methods that can be called by name. UpdateToCloudM has to stay listed under this spelling, as
// Start repeats it by that string.
DEFINE_METHODS(GamePlayManager, Behaviour, {"EventStarter", Method(&GamePlayManager::EventStarter)},
               {"SetActiveAllDetailAreas", Method(&GamePlayManager::SetActiveAllDetailAreas)},
               {"UpdateToCloudM", Method(&GamePlayManager::UpdateToCloudM)},
               {"OnlineEventSelect", Method(&GamePlayManager::OnlineEventSelect)},
               {"AddCarForUIOnline", Method(&GamePlayManager::AddCarForUIOnline)},
               {"WaitCounterForOnline", Method(&GamePlayManager::WaitCounterForOnline)})

void GamePlayManager::Fields(FieldVisitor& v) {
  // Lists the references the scene sets. What the code fills while running, such as
  // vehicleController, nightObjects, nightTime and the pickup parents, is left out.
  Field(v, "menuController", menuController);
  Field(v, "carStartPositionMain", carStartPositionMain);
  Field(v, "carStartPositionOnline", carStartPositionOnline);
  Field(v, "eventsParent", eventsParent);
  Field(v, "freeMoneySpawnpositions", freeMoneySpawnpositions);
  Field(v, "detailAreas", detailAreas);
  Field(v, "detailAreasParent", detailAreasParent);
  Field(v, "directionalLight", directionalLight);
  Field(v, "directinalLightLensFlare", directinalLightLensFlare);
  Field(v, "skyController", skyController);
  Field(v, "mainBuildingMaterial", mainBuildingMaterial);
  Field(v, "mainBuildingAtlasDay", mainBuildingAtlasDay);
  Field(v, "mainBuildingAtlasNight", mainBuildingAtlasNight);
  Field(v, "trafficManager", trafficManager);
  Field(v, "cityParent", cityParent);
  Field(v, "offroadParent", offroadParent);
  Field(v, "airportParent", airportParent);
  Field(v, "portParent", portParent);
  Field(v, "cityDetailsParent", cityDetailsParent);
  Field(v, "cityAirportConnection", cityAirportConnection);
  Field(v, "cityOffroadConnection", cityOffroadConnection);
  Field(v, "airportOffroadConnection", airportOffroadConnection);
  Field(v, "portCityConnection", portCityConnection);
  Field(v, "allGatesLockedParent", allGatesLockedParent);
  // OnlineEventSelect hands one of these three to the menu, by the room's event type.
  Field(v, "_TimeTrial", _TimeTrial);
  Field(v, "_Drag", _Drag);
  Field(v, "_Drift", _Drift);
  Field(v, "namePrefab", namePrefab);
  Field(v, "colorsName", colorsName);
  Field(v, "freeOnlinePosList", freeOnlinePosList);
  Field(v, "OnlineWaitValue", OnlineWaitValue);
  Field(v, "OnlineWaitTitle", OnlineWaitTitle);
  // The number of rows set here is also the player count at which AddCarForUIOnline calls the room
  // full.
  Field(v, "onlineCarsImg", onlineCarsImg);
}

}  // namespace game
