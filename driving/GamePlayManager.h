#pragma once
// The city scene's set-up component: the first game code that runs when "Freeroam" is created.
// It builds the player's car, places the challenge starters, the free-money markers and the
// pickups, applies the graphics level, starts the traffic and hands over to MenuController.
// It holds the scene references the map areas, the challenges and the online layer use.
#include <string>
#include <vector>

#include "challenges/EventProperties.h"
#include "core/Prelude.h"
#include "online/OnlineCity.h"
#include "platform/math/Color.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

class MenuController;

// One row of the online waiting-room car counter.
struct OnlineCars {
  Ref<Transform> carIMG, freeOnlineAccepted, freeOnlineNotAccepted;
  void Fields(FieldVisitor& v) {
    Field(v, "carIMG", carIMG);
    Field(v, "freeOnlineAccepted", freeOnlineAccepted);
    Field(v, "freeOnlineNotAccepted", freeOnlineNotAccepted);
  }
};

class GamePlayManager : public Behaviour, public OnlineCity {
  COMPONENT(GamePlayManager)
  DECLARE_METHODS()

 public:
  static inline Ref<GamePlayManager> Instance;

  // "Events/EventStarters/{level}/{kind}/{i}"; each kind's starter slots are its own.
  static std::string StarterPath(int level, std::string_view kind, int i);
  // Far clip plane of a graphics level (0, 1, 2); 0 for any other level.
  static float FarClipForLevel(int level);
  // up to `wanted` distinct indices of 0..count-1, in random order: a bounded shuffle, so a
  // group with fewer points gives fewer indices instead of looping for ever.
  static std::vector<int> PickDistinct(int count, int wanted);

  Ref<MenuController> menuController;
  Ref<GameObject> carStartPositionMain;
  Ref<Transform> carStartPositionOnline;
  Ref<VehicleController> vehicleController;
  Ref<GameObject> eventsParent, freeMoneySpawnpositions;
  Ref<GameObject> cashParent, diamondParent;
  std::vector<Ref<GameObject>> detailAreas;
  Ref<GameObject> detailAreasParent;
  std::vector<Ref<GameObject>> nightObjects;
  Ref<Light> directionalLight;
  Ref<LensFlare> directinalLightLensFlare;
  Ref<Sky> skyController;
  Ref<Material> mainBuildingMaterial;
  Ref<Texture> mainBuildingAtlasDay, mainBuildingAtlasNight;
  bool nightTime = false;
  Ref<GameObject> trafficManager, trafficSpawnerObject;
  Ref<GameObject> cityParent, offroadParent, airportParent, portParent, cityDetailsParent;
  Ref<GameObject> cityAirportConnection, cityOffroadConnection, airportOffroadConnection,
      portCityConnection, allGatesLockedParent;
  Ref<EventProperties> _TimeTrial, _Drag, _Drift;
  std::vector<Ref<VehicleController>> vehicleControllerList;
  std::vector<std::string> CompleteList;
  Ref<GameObject> namePrefab;
  std::vector<Color> colorsName;
  std::vector<Ref<Transform>> freeOnlinePosList;
  Ref<GameObject> OnlineWaitValue;
  Ref<GameObject> OnlineWaitTitle;  // the waiting card's title: still finding players, or full
  std::vector<OnlineCars> onlineCarsImg;

  void EventStarter();
  void SetActiveAllDetailAreas(bool active);
  void UpdateToCloudM();
  void OnlineEventSelect() override;
  void AddCarForUIOnline(int TotalPlayerCount) override;
  // Writes who sits in a seat of the waiting room on its row (the row's caption under carIMG).
  void NameSeatForUIOnline(int seat, const std::string& name) override;
  int roundInt(int cash) const;
  void WaitCounterForOnline(int Time) override;

  // What the online layer reads and writes of the city (online/OnlineCity.h).
  std::vector<Ref<VehicleController>>& Cars() override { return vehicleControllerList; }
  std::vector<std::string>& FinishList() override { return CompleteList; }
  Ref<Transform> StartGrid() const override { return carStartPositionOnline; }
  const std::vector<Ref<Transform>>& FreeRoamSeats() const override { return freeOnlinePosList; }
  Ref<GameObject> NameLabel() const override { return namePrefab; }
  const std::vector<Color>& NameColours() const override { return colorsName; }

  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InterstitialGate();
  void RewardedPromptCounter();
  void PlaceFreeMoney();
  void PlacePickups();
  void ApplyGraphicsLevel();
  void StartTraffic();
  void DayLook();
  void NightLook();
};

}  // namespace game
