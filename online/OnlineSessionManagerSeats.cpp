// The master's side of a room in the city: the wait for players, then the empty seats filled with
// computer cars and the start sent to everyone.
#include "core/CarTemplates.h"
#include "core/EnginePitch.h"
#include "core/LensFlaresArray.h"
#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCity.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/RoomService.h"
#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace RoomService = platform::rooms::RoomService;

namespace {

constexpr int kSeats = 4;

// Seat i of the running kind: the event's start grid, or the free-roam seats.
Ref<Transform> Seat(int i) {
  const OnlineCity* city = OnlineCity::Live();
  if (!city) return {};
  if (TheManager::eventTypeOnline != EventTypeOnline::FreeRoam) {
    const Ref<Transform> grid = city->StartGrid();
    return grid && i < grid->childCount() ? grid->GetChild(i) : Ref<Transform>();
  }
  const std::vector<Ref<Transform>>& seats = city->FreeRoamSeats();
  return i < int(seats.size()) ? seats[i] : Ref<Transform>();
}

GameEvents BotEvent(EventTypeOnline kind) {
  switch (kind) {
    case EventTypeOnline::Race:
      return GameEvents::TimeTrial;
    case EventTypeOnline::Drift:
      return GameEvents::Drift;
    case EventTypeOnline::DragRace:
      return GameEvents::Drag;
    default:
      return GameEvents::FreeRoam;
  }
}

}  // namespace

std::string OnlineSessionManager::BotCarID(int carIndex) {
  static constexpr const char* kModels[] = {"040", "050", "080", "090", "095", "100"};
  return carIndex >= 1 && carIndex <= 6 ? kModels[carIndex - 1] : "010";
}

Ref<GameObject> OnlineSessionManager::InstantiateAIPrefab(Transform& carPosition, int carIDx) {
  TheManager::AICount += 1;
  const Ref<GameObject> car = platform::rooms::NetworkObjects::Create(
      CarTemplates::CarPath(BotCarID(carIDx)), carPosition.position(), carPosition.rotation());
  if (!car) return {};
  car->set_name("AI : " + std::to_string(TheManager::AICount));
  // Its driver steers it, set up before it wakes; the controller's own control stays off.
  const Ref<AIController> driver = car->AddComponent<AIController>();
  driver->set_enabled(false);
  if (!car->GetComponent<VehicleAI>()) car->AddComponent<VehicleAI>()->set_enabled(false);
  driver->AI_LEVEL = float(Random::Range(70, 100));
  driver->_GameEvents = BotEvent(TheManager::eventTypeOnline);
  if (const auto controller = car->GetComponent<VehicleController>())
    controller->canControl = false;
  driver->set_enabled(true);
  RegisterNewCarAI(carPosition, car);
  return car;
}

void OnlineSessionManager::RegisterNewCarAI(Transform& /*carPosition*/,
                                            const Ref<GameObject>& carPrefab) {
  if (!carPrefab) return;
  // Switched on the computer car itself: the hub's light fields stay the player's, so the
  // player's brake and reversing lights keep answering the player's pedals.
  if (const Ref<LensFlaresArray> lights = carPrefab->GetComponent<LensFlaresArray>())
    lights->ShowDrivingLights();
  // The player's pitch table and engine level, not the computer car's own.
  if (TheManager::carKeeper)
    if (const Ref<VehicleController> controller = carPrefab->GetComponent<VehicleController>())
      ApplyEnginePitch(*controller, *TheManager::carKeeper, TheManager::currentEngineLevel);
  if (OnlineCarManager::Instance)
    OnlineCarManager::Instance->AddCar(RoomService::Client().userId(), carPrefab->transform(), {});
}

Routine OnlineSessionManager::WaitingBotCars() {
  if (!RoomService::Client().IsMaster()) co_return;
  if (maxWaitTime > 5) co_await WaitRealtime(float(maxWaitTime - 5));
  // Nobody new comes in for the last seconds of the wait.
  RoomService::Client().SetRoomOpen(false);
  RoomService::Client().SetRoomVisible(false);
  co_await WaitRealtime(5);
  isTimeEnd = true;
  if (gameStarted || !connectServer) co_return;
  if (AllPlayersReady()) StartRoom(eventTypeOnline != EventTypeOnline::FreeRoam, true);
}

Routine OnlineSessionManager::CheckSeats(float waitTime) {
  if (!RoomService::Client().IsMaster()) co_return;
  co_await Wait(waitTime);
  for (int i = RoomService::Client().PlayerCount(); i < kSeats; ++i) {
    const int carIndex = Random::Range(0, 20);
    if (const Ref<Transform> seat = Seat(i)) {
      if (instantiateBot)
        instantiateBot(*seat, carIndex);
      else
        InstantiateAIPrefab(*seat, carIndex);
    } else {
      Log::Error("Online: no seat " + std::to_string(i) + " for a computer car");
    }
    co_await Wait(0.1f);
  }
  co_await Wait(1);
  if (_networkView) _networkView->Call("RPCStartGame", platform::rooms::CallTarget::BufferedAll);
}

}  // namespace game
