// The four map areas (city, port, airport, offroad) and their four connection pieces, the
// locked-area and restored-career notices, the map panel's centring and the navigation arrow.
#include "core/TheManager.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/Props.h"
#include "driving/Traffic.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widget.h"

namespace game {

namespace {

// Shows one map area at a time by switching scene objects on and off, together with the connection
// pieces that join it to its neighbours. CheckCurrentArea drives this: it enables the named area
// first, then disables the other three, and the disable steps for city, airport and offroad look
// at which areas are still shown to choose the joints. That order must hold, because a disable
// step run before the enable would not see the new area. The active flags of the objects in gpm
// serve as the record of what is shown, and the far clip and headlight range change with the city.
bool Shown(const Ref<GameObject>& area) { return area && area->activeInHierarchy(); }

void Set(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetFar(float farClip) {
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->farClipPlane = farClip;
}

void SetHeadLightRange(float range) {
  if (TheManager::headLight) TheManager::headLight->range = range;
}

// The traffic cars' parent, shown and hidden with the city while traffic is on.
void ShowTraffic(const GamePlayManager& gpm, bool shown) {
  // With traffic mode off the cars' parent is left as it is, neither shown nor hidden.
  if (!TheManager::trafficMode || !gpm.trafficSpawnerObject) return;
  if (const auto spawner = gpm.trafficSpawnerObject->GetComponent<TrafficSpawner>())
    Set(spawner->carsParent, shown);
}

}  // namespace

// No joints are set here; the disable steps set them as they hide the area being left. The far
// clip and headlight range return to the defaults, which DisableCity may have replaced.
void MenuController::EnableCity() {
  if (!gpm) return;
  Set(gpm->cityParent, true);
  SetFar(defaultCameraFar);
  ShowTraffic(*gpm, true);
  Set(gpm->cityDetailsParent, true);
  SetHeadLightRange(defaultRange);
}

// Leaves the joints to DisableCity, which sees the port shown and keeps only the port-city piece.
void MenuController::EnablePort() {
  if (gpm) Set(gpm->portParent, true);
}

void MenuController::EnableAirport() {
  if (!gpm) return;
  Set(gpm->airportParent, true);
  Set(gpm->portCityConnection, false);
  Set(gpm->cityOffroadConnection, false);
  Set(gpm->airportOffroadConnection, true);
  Set(gpm->cityAirportConnection, true);
}

// The offroad area is made from its template the first time it is shown, and then kept.
void MenuController::EnableOffroad() {
  if (!gpm) return;
  // Until the first visit the reference is empty, which Shown reports as hidden, so DisableOffroad
  // returns early and never loads the template.
  if (!gpm->offroadParent)
    gpm->offroadParent = Resources::Instantiate(Resources::Load<GameObject>("Misc/OffroadParent"));
  Set(gpm->offroadParent, true);
  Set(gpm->portCityConnection, false);
  Set(gpm->cityAirportConnection, false);
  Set(gpm->cityOffroadConnection, true);
  Set(gpm->airportOffroadConnection, true);
}

// Each hide switch does nothing, joints included, when its area is not shown.
void MenuController::DisablePort() {
  if (!gpm || !Shown(gpm->portParent)) return;
  Set(gpm->portParent, false);
  Set(gpm->cityOffroadConnection, true);
  Set(gpm->cityAirportConnection, true);
  Set(gpm->portCityConnection, true);
}

void MenuController::DisableAirport() {
  if (!gpm || !Shown(gpm->airportParent)) return;
  Set(gpm->airportParent, false);
  // From airport to city, EnableAirport had left the city-airport and airport-offroad pieces on.
  // This block turns the second off and the port and offroad pieces on; the first is not touched,
  // so all three city pieces end up shown.
  if (Shown(gpm->cityParent)) {
    Set(gpm->airportOffroadConnection, false);
    Set(gpm->portCityConnection, true);
    Set(gpm->cityOffroadConnection, true);
  }
  // With city and offroad both shown, this block runs second and its values win. In the "City"
  // case DisableOffroad runs next and sets the city's joints again.
  if (Shown(gpm->offroadParent)) {
    Set(gpm->airportOffroadConnection, true);
    Set(gpm->cityAirportConnection, false);
    Set(gpm->cityOffroadConnection, true);
  }
}

void MenuController::DisableOffroad() {
  if (!gpm || !Shown(gpm->offroadParent)) return;
  Set(gpm->offroadParent, false);
  if (Shown(gpm->cityParent)) {
    Set(gpm->airportOffroadConnection, false);
    Set(gpm->portCityConnection, true);
    Set(gpm->cityOffroadConnection, true);
    Set(gpm->cityAirportConnection, true);
  }
  if (Shown(gpm->airportParent)) {
    Set(gpm->airportOffroadConnection, true);
    Set(gpm->cityAirportConnection, true);
    Set(gpm->cityOffroadConnection, false);
  }
}

// Range and far clip change only when a shown city is hidden while offroad or airport is up; the
// port branch leaves both as they were.
void MenuController::DisableCity() {
  if (!gpm || !Shown(gpm->cityParent)) return;
  if (Shown(gpm->portParent)) {
    Set(gpm->airportOffroadConnection, false);
    Set(gpm->cityOffroadConnection, false);
    Set(gpm->cityAirportConnection, false);
    Set(gpm->portCityConnection, true);
  }
  if (Shown(gpm->offroadParent)) {
    Set(gpm->airportOffroadConnection, true);
    Set(gpm->cityAirportConnection, false);
    Set(gpm->portCityConnection, false);
    SetHeadLightRange(150);
    // Scaled from the default, not from the current far clip, so repeated switches do not add up:
    // a default of 1000 gives 2200 here and 3000 with the airport.
    SetFar(defaultCameraFar * 2.2f);
  }
  // With offroad and airport both shown, this block runs last, so its joints and far clip stand.
  if (Shown(gpm->airportParent)) {
    Set(gpm->airportOffroadConnection, true);
    Set(gpm->portCityConnection, false);
    Set(gpm->cityOffroadConnection, false);
    Set(gpm->cityAirportConnection, true);
    SetHeadLightRange(150);
    SetFar(defaultCameraFar * 3);
  }
  Set(gpm->cityParent, false);
  ShowTraffic(*gpm, false);
  Set(gpm->cityDetailsParent, false);
}

// The name must match exactly, upper and lower case included; other text changes nothing. From
// city to airport, EnableAirport sets four joints and DisableCity, seeing the airport shown, sets
// the same four values again.
void MenuController::CheckCurrentArea(std::string areaName) {
  if (areaName == "City") {
    EnableCity();
    DisablePort();
    DisableAirport();
    DisableOffroad();
  } else if (areaName == "Port") {
    EnablePort();
    DisableCity();
    DisableAirport();
    DisableOffroad();
  } else if (areaName == "Airport") {
    EnableAirport();
    DisableCity();
    DisablePort();
    DisableOffroad();
  } else if (areaName == "Offroad") {
    EnableOffroad();
    DisableCity();
    DisablePort();
    DisableAirport();
  }
}

// A name without a branch changes only the title and the body label keeps its last text, so a new
// locked place needs its own branch.
void MenuController::LockedMapInfo(std::string mapName) {
  if (lockedMapInfo) {
    if (mapName == "PORT" || mapName == "COUNTRYSIDE")
      lockedMapInfo->text = "  New maps are coming soon! Wait for the next update!";
    else if (mapName == "BUY A CAR")
      lockedMapInfo->text =
          "  You need to buy a car to explore the rest of the world! Complete the available "
          "challenges and drive to the CAR SHOP. Remember, you are driving your TEST car right "
          "now!";
  }
  if (lockedMapTitle) lockedMapTitle->text = mapName;
  TheManager::AlphaTweener(lockedMapParent);
  Set(lockedMapParent, true);
}

void MenuController::DisableLockedMapInfo() { Set(lockedMapParent, false); }

void MenuController::ShowCareerLoaded() {
  if (!careerLoadedParent) return;
  // Alpha goes to zero before the notice becomes active, so it cannot appear at an old opacity
  // ahead of the tween.
  if (const auto rect = careerLoadedParent->GetComponent<LayoutRect>()) rect->set_alpha(0);
  Set(careerLoadedParent, true);
  TheManager::AlphaTweener(careerLoadedParent);
}

void MenuController::UiCenterMap() { StartCoroutine(CenterMap()); }

// The waits use real time after the first frame, so a time scale of zero does not hold them up.
// The panel is checked after them because it may be gone by then.
Routine MenuController::CenterMap() {
  co_await NextFrame();
  co_await WaitRealtime(0.2f);
  if (!mapPanel) co_return;
  if (const auto centre = mapPanel->GetComponent<CenterOnChild>()) centre->set_enabled(false);
  if (const auto list = mapPanel->GetComponent<ScrollList>()) list->momentumAmount = 20;
}

void MenuController::InstantiateNavArrow(Ref<Transform> lookTarget, Ref<Transform> carPosition) {
  navArrow = Resources::Instantiate(Resources::Load<GameObject>("Misc/NavArrow"));
  if (!navArrow) return;
  if (const auto arrow = navArrow->GetComponent<NavArrow>()) {
    arrow->target = lookTarget;
    arrow->carTransform = carPosition;
  }
}

}  // namespace game
