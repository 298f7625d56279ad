/*
 * Registers the component types of the driving layer and connects it to the layers that call into
 * it. The hooks are static function slots filled with lambdas: car spawning, career loading and
 * the scene services call them without including the driving classes. The online and challenge
 * parts add their own types through the functions called along the way, and the challenge kinds
 * are registered here too.
 */
#include "driving/DrivingComponents.h"

#include "challenges/ChallengeComponents.h"
#include "challenges/EventProperties.h"
#include "core/CarSpawnHooks.h"
#include "core/CareerHooks.h"
#include "core/LodObject.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/CarCrashReport.h"
#include "driving/ChallengeKinds.h"
#include "driving/Controls.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "driving/NOSButton.h"
#include "driving/Props.h"
#include "driving/TimerObject.h"
#include "driving/Traffic.h"
#include "driving/TriggerData.h"
#include "online/OnlineCarComponents.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCarManagerMarkers.h"
#include "online/OnlineComponents.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "services/SceneHooks.h"

namespace game {

void RegisterDrivingComponents() {
  REGISTER_COMPONENT(CarCollision);
  // Removes only the CarCollision component and leaves the car itself in place; a car without one
  // is left as it is.
  SceneHooks::dropDrivingTrigger = [](GameObject& car) {
    if (auto trigger = car.GetComponent<CarCollision>()) Destroy(trigger);
  };
  REGISTER_COMPONENT(CarCrashReport);
  CarSpawnHooks::carRegistered = [](GameObject& car) {
    // The hub's reference is replaced for each car registered, and becomes empty when that car has
    // no CarCollision.
    TheManager::carCollision = car.GetComponent<CarCollision>();
    // The check keeps a car from getting a second reporter. Each reporter has its own one-second
    // timer, so two of them would both report the same crash.
    if (!car.GetComponent<CarCrashReport>()) car.AddComponent<CarCrashReport>();
    // Without a live online manager this step is skipped, and the two above still apply.
    if (OnlineCarManager::Instance) OnlineCarManager::Instance->RegisterLocalCar(car);
  };
  REGISTER_COMPONENT(OnlineCarManager);  // the controls call it offline too
  REGISTER_COMPONENT(OnlineUIManager);
  REGISTER_COMPONENT(OnlineEventManager);
  REGISTER_COMPONENT(OnlineEntityManager);
  REGISTER_COMPONENT(OnlineSpawnPoint);
  RegisterOnlineCarComponents();
  REGISTER_COMPONENT(GamePlayManager);
  REGISTER_COMPONENT(MenuController);
  // The controller is looked up when the career has loaded, not now, so this can be set before any
  // city exists. With no city live, the call does nothing.
  CareerHooks::cityCareerLoaded = [] {
    if (auto menu = MenuController::Instance.get()) menu->ShowCareerLoaded();
  };
  REGISTER_COMPONENT(EventProperties);
  REGISTER_COMPONENT(GasButton);
  REGISTER_COMPONENT(BrakeButton);
  REGISTER_COMPONENT(BrakeButtonForLight);
  REGISTER_COMPONENT(HandBrakeButton);
  REGISTER_COMPONENT(NOSButton);
  REGISTER_COMPONENT(ArrowsControlButton);
  REGISTER_COMPONENT(AccelerometerInputSetter);
  REGISTER_COMPONENT(SteeringWheel);
  REGISTER_COMPONENT(DestructibleProp);
  REGISTER_COMPONENT(RestartCarPositions);
  REGISTER_COMPONENT(SpeedCameraKeeper);
  REGISTER_COMPONENT(LockedMapKeeper);
  REGISTER_COMPONENT(InteractiveTrigger);
  REGISTER_COMPONENT(ShopTriggerProperties);
  REGISTER_COMPONENT(TrafficManager);
  REGISTER_COMPONENT(TrafficSpawner);
  REGISTER_COMPONENT(TrafficCar);
  REGISTER_COMPONENT(HammerMover);
  REGISTER_COMPONENT(PlatformMover);
  REGISTER_COMPONENT(DistanceDisableObject);
  REGISTER_COMPONENT(LodObject);
  REGISTER_COMPONENT(MeshFromHeightMap);
  REGISTER_COMPONENT(NavArrow);
  REGISTER_COMPONENT(InstantiatorAwake);
  REGISTER_COMPONENT(ShopIconSpawner);
  REGISTER_COMPONENT(ArenaManager);
  REGISTER_COMPONENT(ItemProperties);
  REGISTER_COMPONENT(DiamondProperties);
  REGISTER_COMPONENT(RepairButton);
  REGISTER_COMPONENT(ShopMapInfoButton);
  REGISTER_COMPONENT(AlphaFaderClose);
  REGISTER_COMPONENT(SpeedBooster);
  REGISTER_COMPONENT(BasicTurner);
  REGISTER_COMPONENT(bomsphere);
  REGISTER_COMPONENT(propcollision);
  REGISTER_COMPONENT(MusicPlayer);
  REGISTER_COMPONENT(TakeScreenshot);
  REGISTER_COMPONENT(ParticleSimulator);
  REGISTER_COMPONENT(ImpossibleKeeper);
  REGISTER_COMPONENT(ShopEnterKeeper);
  REGISTER_COMPONENT(HudRootPartKeeper);
  REGISTER_COMPONENT(FenceMeshMerge);
  REGISTER_COMPONENT(InspectorSearchTest);
  RegisterChallengeComponents();
  REGISTER_COMPONENT(TimerObject);
  // Challenge kinds are plain objects in a registry of their own, not components, so they need
  // this separate call.
  RegisterChallengeKinds();
  RegisterOnlineComponents();
}

}  // namespace game
