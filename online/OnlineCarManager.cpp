/*
 * Keeps the list of the room's cars and runs the race start from it. A car enters through
 * RegisterLocalCar, OnObjectCreated or its property table, all ending in AddCar, which keeps one
 * record per transform and enforces the car limit. StartGame labels the listed cars and then frees
 * or briefly releases and freezes their bodies. A coroutine reads the same list four times a
 * second to fill the waiting room's seats. Records can outlast their cars, so a transform is
 * tested before it is used.
 */
#include "online/OnlineCarManager.h"

#include <algorithm>
#include <cmath>

#include "core/PersistentInstance.h"
#include "core/TheManager.h"
#include "online/AIController.h"
#include "online/OnlineCity.h"
#include "online/OnlineSessionManager.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
// The client whose room objects are this scene's (the game's, or a test's); null before any.
platform::rooms::RoomClient* Room() {
  return platform::rooms::NetworkObjects::detail::BoundClient();
}
std::string LocalUserId() { return Room() ? Room()->userId() : std::string(); }
}  // namespace

// Invoke finds these methods by the quoted name, so a renamed method needs its entry and its
// Invoke calls changed too.
DEFINE_METHODS(OnlineCarManager, Behaviour,
               {"RigidIskinematicoff", Method(&OnlineCarManager::RigidIskinematicoff)},
               {"RigidIskinematicon", Method(&OnlineCarManager::RigidIskinematicon)},
               {"RigidIskinematicFinal", Method(&OnlineCarManager::RigidIskinematicFinal)},
               {"SpawnPlace", Method(&OnlineCarManager::SpawnPlace)},
               {"StartGame", Method(&OnlineCarManager::StartGame)})

void OnlineCarManager::Awake() {
  // A second manager fails the claim and does not listen; Start and Update test Instance for the
  // same reason.
  if (!ClaimPersistentInstance(Instance, *this)) return;
  Listen();
}

void OnlineCarManager::Start() {
  if (Instance.get() == this) StartCoroutine(UICarCounter());
}

void OnlineCarManager::Update() {
  // No client may be bound yet at Awake; this retries each frame until there is one.
  if (!listening_ && Instance.get() == this) Listen();
}

void OnlineCarManager::Listen() {
  if (platform::rooms::RoomClient* room = Room()) {
    room->AddCallbacks(this);
    listening_ = true;
  }
}

void OnlineCarManager::OnDestroy() {
  ReleaseInstance(Instance, *this);
  // The client was given a plain pointer to this object, so it must be taken off the client before
  // the object goes.
  if (!listening_) return;
  if (auto* client = platform::rooms::NetworkObjects::detail::BoundClient())
    client->RemoveCallbacks(this);
  listening_ = false;
}

// ---- The list ---------------------------------------------------------------------------------

bool OnlineCarManager::AmIBot(const std::string& userID) const {
  for (const Cars& car : _carList)
    if (car.userId == userID) return true;
  return false;
}

bool OnlineCarManager::AddCar(const std::string& userId, Transform& carTransform,
                              const platform::rooms::Table& userProperties) {
  GameObject& object = carTransform.gameObject();
  for (Cars& car : _carList)
    if (car.carTransform.get() == &carTransform) {
      // Registered when it was made and again when its table came: one car, one record.
      car.userProperties = userProperties;
      return true;
    }
  if (int(_carList.size()) >= kMaxCars) {
    // Switched off now and destroyed at the end of the frame: the caller may be on the car.
    object.SetActive(false);
    Destroy(object.self());
    return false;
  }
  // The first car under a user id counts as the player's own and later ones as computer cars,
  // since those share their owner's id. This has to be asked before the push: with an empty list,
  // the first car of a user becomes Car-0 and that user's next one Car-1-BOT.
  const bool bot = AmIBot(userId);
  object.set_name("Car-" + std::to_string(_carList.size()) + (bot ? "-BOT" : ""));
  _carList.push_back({bot, userId, Ref<Transform>(&carTransform), userProperties});
  // Only the local player's own car sets mySerializer; an AIController marks the computer cars
  // this client owns.
  if (userId == LocalUserId() && !object.GetComponent<AIController>())
    if (const auto record = object.GetComponent<PlayerSerializer>()) mySerializer = record;
  return true;
}

int OnlineCarManager::NextStartSlot() const {
  // Counts the players with a lower actor number, whose cars may not be here yet. With actors 1,
  // 2, 3 and 5 and this client as 3, earlier is 2: an empty car list still gives slot 2, while
  // four listed cars give 4.
  int earlier = 0;
  if (const platform::rooms::RoomClient* room = Room(); room && room->InRoom())
    for (const platform::rooms::RoomPlayer* player : room->Players())
      earlier += player->actor < room->LocalPlayer().actor;
  return std::max(int(_carList.size()), earlier);
}

void OnlineCarManager::RegisterLocalCar(GameObject& car) {
  const platform::rooms::RoomClient* room = Room();
  if (TheManager::onlineMode && room && room->InRoom()) AddCar(room->userId(), car.transform(), {});
}

void OnlineCarManager::RemoveCar(const platform::rooms::RoomPlayer& player) {
  Log::Debug("RemoveAt : " + std::to_string(_carList.size()));
  // Goes backward so an erase does not shift records still to be looked at; a player's computer
  // cars share the id and go too.
  for (std::size_t i = _carList.size(); i-- > 0;)
    if (_carList[i].userId == player.userId) {
      Log::Debug("RemoveAt : " + std::to_string(i));
      _carList.erase(_carList.begin() + std::ptrdiff_t(i));
    }
}

void OnlineCarManager::ResetAllCars() {
  _carList.clear();
  finishedBeforeCity.clear();
}

void OnlineCarManager::AddFinished(const std::string& nickname) {
  if (OnlineCity* city = OnlineCity::Live())
    city->FinishList().push_back(nickname);
  else
    finishedBeforeCity.push_back(nickname);
}

void OnlineCarManager::CityLoaded() {
  OnlineCity* city = OnlineCity::Live();
  if (!city) return;
  // Those that finished before this client's city existed finished before anyone does here.
  std::vector<std::string>& finished = city->FinishList();
  finished.insert(finished.begin(), finishedBeforeCity.begin(), finishedBeforeCity.end());
  finishedBeforeCity.clear();
}

void OnlineCarManager::OnObjectCreated(const platform::rooms::NetworkObject& object) {
  // The scene's copy exists by now: the room's scene binding heard the event first.
  if (!object.prefab.starts_with("CarPrefabs/")) return;
  const Ref<platform::rooms::NetworkView> view =
      platform::rooms::NetworkObjects::Find(object.viewId);
  const platform::rooms::RoomPlayer* owner = Room() ? Room()->Player(object.owner) : nullptr;
  if (!view || !owner) return;
  AddCar(owner->userId, view->gameObject().transform(), {});
}

std::string OnlineCarManager::GetUserName(int) const {
  for (auto car = _carList.rbegin(); car != _carList.rend(); ++car) {
    if (!car->carTransform) continue;
    const platform::rooms::Value* name = car->userProperties.Find("nickname");
    const std::string* text = name ? name->AsString() : nullptr;
    return text ? *text : std::string();
  }
  return "User Left";
}

// ---- The start --------------------------------------------------------------------------------

template <class F>
void OnlineCarManager::ForEachLiveCar(F&& f) {
  for (const Cars& car : _carList) {
    if (!car.carTransform) continue;  // left the room or destroyed
    GameObject& object = car.carTransform->gameObject();
    f(object.GetComponent<RigidBody>(), object.GetComponent<VehicleController>());
  }
}

// Labels the cars by list position, which also picks the name colour. In a race the bodies go free
// after 0.02 s and are frozen again 0.12 s later without control; RigidIskinematicFinal then has
// to be called to let them drive. Free roam, or no session, frees them at once.
void OnlineCarManager::StartGame() {
  for (std::size_t i = 0; i < _carList.size(); ++i)
    if (const Ref<Transform>& car = _carList[i].carTransform)
      if (const auto online = car->gameObject().GetComponent<TheManagerOnline>())
        online->SetNickname(int(i));
  const OnlineSessionManager* session = OnlineSessionManager::Instance.get();
  if (session && session->eventTypeOnline != EventTypeOnline::FreeRoam)
    Invoke("RigidIskinematicoff", 0.02f);
  else
    RigidIskinematicFinal();
}

void OnlineCarManager::RigidIskinematicoff() {
  ForEachLiveCar([](const Ref<RigidBody>& body, const Ref<VehicleController>&) {
    if (body) body->isKinematic = false;
  });
  Invoke("RigidIskinematicon", 0.12f);
}

void OnlineCarManager::RigidIskinematicon() {
  ForEachLiveCar([](const Ref<RigidBody>& body, const Ref<VehicleController>& controller) {
    if (body) body->isKinematic = true;
    if (controller) controller->canControl = false;
  });
}

void OnlineCarManager::RigidIskinematicFinal() {
  ForEachLiveCar([](const Ref<RigidBody>& body, const Ref<VehicleController>& controller) {
    if (body) body->isKinematic = false;
    if (controller) controller->canControl = true;
  });
}

// Puts cars on the grid by the room's player order, then list order within a player: players A and
// B with records A, B and A's computer car give A slot 0, the computer car slot 1 and B slot 2.
// Records whose user is not in the room are left out.
void OnlineCarManager::SpawnPlace() {
  tempListCar.clear();
  const auto players =
      Room() ? Room()->Players() : std::vector<const platform::rooms::RoomPlayer*>{};
  Log::Debug("Countt : " + std::to_string(players.size()));
  for (const platform::rooms::RoomPlayer* player : players) {
    Log::Debug("_carList.Count : " + std::to_string(_carList.size()));
    for (const Cars& car : _carList) {
      Log::Debug(player->userId + " /// " + car.userId);
      if (car.userId == player->userId) tempListCar.push_back(car);
    }
  }
  const OnlineCity* city = OnlineCity::Live();
  const Ref<Transform> grid = city ? city->StartGrid() : Ref<Transform>();
  if (!grid) return;
  for (int k = 0; k < int(tempListCar.size()); ++k) {
    const Ref<Transform> slot = grid->GetChild(k);
    const Ref<Transform>& car = tempListCar[k].carTransform;
    if (!slot || !car) continue;
    car->set_position(slot->position());
    car->set_rotation(slot->rotation());
  }
}

// ---- Waiting room -----------------------------------------------------------------------------

bool OnlineCarManager::IsPlayersOwn(int seat) const {
  // Seats index the list directly, so seat must be below its size. Outside a room the local id is
  // empty, and the empty check keeps a car without an id from passing as the player's own.
  const Cars& car = _carList[std::size_t(seat)];
  return !car.isBot && !car.userId.empty() && car.userId == LocalUserId();
}

namespace {
std::string Nickname(const Cars& car) {
  if (const Ref<Transform>& body = car.carTransform)
    if (const auto online = body->gameObject().GetComponent<TheManagerOnline>())
      return online->_userName;
  return "";
}
}  // namespace

std::string OnlineCarManager::DriverName(int seat) const {
  const std::string name = Nickname(_carList[std::size_t(seat)]);
  return name.empty() ? "PLAYER " + std::to_string(seat + 1) : name;
}

bool OnlineCarManager::SeatNamed(int seat) const {
  return IsPlayersOwn(seat) || !Nickname(_carList[std::size_t(seat)]).empty();
}

std::string OnlineCarManager::SeatName(int seat) const {
  return IsPlayersOwn(seat) ? "YOU" : DriverName(seat);
}

Routine OnlineCarManager::UICarCounter() {
  for (;;) {
    // The manager outlives the city, so each city reached online counts its own seats.
    while (!OnlineCity::Live() || OnlineCity::live().get() == countedCity_.get())
      co_await WaitRealtime(0.25f);
    const Ref<Behaviour> city = OnlineCity::live();
    // Noted before the online test: an offline city then counts as done, and the continue waits
    // for another one instead of looping without a pause.
    countedCity_ = city;
    if (!TheManager::onlineMode) continue;  // no waiting room offline
    // The panel says what the room holds: a seat is taken once a car sits in it (the player's
    // own first), and the clock shows what is left of the wait for players.
    UICarVal = 0;
    while (OnlineCity::Of(city.get()) && TheManager::onlineMode) {
      // Looked up again after every wait, since the city may have been destroyed meanwhile; the
      // loop condition has just tested it.
      OnlineCity& seats = *OnlineCity::Of(city.get());
      UICarVal = std::min(GetCarCount(), kMaxCars);
      seats.AddCarForUIOnline(UICarVal);
      for (int seat = 0; seat < UICarVal; ++seat) seats.NameSeatForUIOnline(seat, SeatName(seat));
      const OnlineSessionManager* session = OnlineSessionManager::Instance.get();
      seats.WaitCounterForOnline(session ? session->WaitSecondsLeft() : 0);
      // A computer car's name comes with its property table, a moment after it sits in: the
      // rows keep being written until every seat shows its driver.
      bool named = true;
      for (int seat = 0; seat < UICarVal; ++seat) named = named && SeatNamed(seat);
      // Leaving the loop here needs a full room with each driver known; until then the panel is
      // rewritten every 0.25 s. Afterwards the outer loop waits for a different city.
      if (UICarVal == kMaxCars && named) break;
      co_await WaitRealtime(0.25f);
    }
  }
}

}  // namespace game
