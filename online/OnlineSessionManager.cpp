/*
 * Runs an online attempt as a chain of room-client callbacks: connect, join the lobby, join a
 * random room or create one, then load the city. connectServer marks the attempt as alive, and a
 * step that finds it false cancels or does nothing. In the city the master ends the wait with a
 * buffered "RPCEventSelect"; that call and "RPCStartGame" are held back by flags until the city is
 * live. CancelMultiplayer is the common way out and can be called in whatever state the attempt
 * has reached.
 */
#include "online/OnlineSessionManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/GameSettings.h"
#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "online/OnlineCarManager.h"
#include "online/OnlineCity.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/rooms/RoomService.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Methods.h"
#include "platform/scene/World.h"
#include "services/AnalyticsManager.h"

namespace game {

using platform::rooms::CallTarget;
using platform::rooms::RoomClient;
namespace RoomService = platform::rooms::RoomService;

namespace {

RoomClient& Client() { return RoomService::Client(); }

AnalyticsManager* Analytics() { return AnalyticsManager::Instance.get(); }

// A room property that must be a whole number within [0, limit).
std::optional<int> RoomInt(const RoomClient& client, const char* key, int limit) {
  // No room, no such key, a value of another type and a number out of range all give nullopt. With
  // a limit of 4, 3 passes while 4 and -1 do not.
  const platform::rooms::RoomInfo* room = client.room();
  const platform::rooms::Value* value = room ? room->properties.Find(key) : nullptr;
  const std::int32_t* number = value ? value->AsInt() : nullptr;
  if (!number || *number < 0 || *number >= limit) return std::nullopt;
  return *number;
}

int InRangeOrZero(int value, int limit) { return value >= 0 && value < limit ? value : 0; }

// A player without the property, or with one that is not a bool, counts as not ready.
bool IsReady(const platform::rooms::RoomPlayer& player) {
  const platform::rooms::Value* ready = player.properties.Find(OnlineSessionManager::READY_KEY);
  const bool* flag = ready ? ready->AsBool() : nullptr;
  return flag && *flag;
}

// Room creation failing this many times running is not a taken name: online play ends.
constexpr int kCreateAttempts = 5;

}  // namespace

// Invoke and CancelInvoke find methods by these strings, so a renamed entry must be changed at
// those calls too.
DEFINE_METHODS(OnlineSessionManager, Behaviour,
               {"RPCEventSelect", Method(&OnlineSessionManager::RPCEventSelect)},
               {"RPCStartGame", Method(&OnlineSessionManager::RPCStartGame)},
               {"MainGarageLoaded", Method(&OnlineSessionManager::MainGarageLoaded)},
               {"CancelMultiplayer", Method(&OnlineSessionManager::CancelMultiplayer)})

void OnlineSessionManager::Awake() {
  onlyBot = true;
  // An object that loses the claim leaves before listening_ is set. Start, Update, OnDestroy and
  // CancelMultiplayer test that flag, so the loser does not disturb the client the winner is
  // using.
  if (!ClaimPersistentInstance(Instance, *this)) return;
  Client().AddCallbacks(this);
  listening_ = true;
  // The calls are registered before any frame can deliver a buffered one.
  _networkView = GetComponent<platform::rooms::NetworkView>();
  // A view already on the object is reused; otherwise one is added here.
  if (!_networkView) _networkView = gameObject().AddComponent<platform::rooms::NetworkView>();
  _networkView->Register(kViewId);
  _networkView->OnCall("RPCEventSelect",
                       [this](const platform::rooms::RpcCall&) { RPCEventSelect(); });
  _networkView->OnCall("RPCStartGame", [this](const platform::rooms::RpcCall&) { RPCStartGame(); });
}

void OnlineSessionManager::Start() {
  if (!listening_) return;
  std::string version = Settings::Get(SettingKey::GameVersion);
  Client().SetAppVersion(version.empty() ? Application::Version() : std::move(version));
  SetReady();
}

// A key held over several frames cancels once, because CancelMultiplayer clears both connectServer
// and onlineMode.
void OnlineSessionManager::Update() {
  // The cancel key, only while there is online play to end.
  if (listening_ && Input::GetKey(KeyCode::C) && (connectServer || TheManager::onlineMode))
    CancelMultiplayer();
}

void OnlineSessionManager::OnDestroy() {
  ReleaseInstance(Instance, *this);
  if (!listening_) return;
  // The client may already be gone with an engine reset; never make a new one here.
  if (RoomClient* client = platform::rooms::NetworkObjects::detail::BoundClient())
    client->RemoveCallbacks(this);
  listening_ = false;
}

// The flag is set on the local player, where IsReady looks for it. The "READY" value in CreateRoom
// is a property of the room and plays no part in that test.
void OnlineSessionManager::SetReady() {
  Table ready;
  ready.Set(READY_KEY, true);
  Client().SetLocalPlayerProperties(ready);
}

// ---- Connecting and matching ------------------------------------------------------------------

void OnlineSessionManager::StartGame(EventTypeOnline kind) {
  eventTypeOnline = kind;
  // A stored value the content has no course for would make a room no client can play (this
  // one included): it reads as the first level or variant.
  eventLevel = InRangeOrZero(Saved::Get(keys::OnlineLevel(kind)), kLevels);
  eventInherit = InRangeOrZero(Saved::Get(keys::OnlineLevelInherit(kind)), kVariants);
  StartGameAfterAds();
}

void OnlineSessionManager::StartGameAfterAds() {
  // Seconds to wait for other players. CreateRoom lowers it to 5 for free roam, and FreeroamLoaded
  // turns it into a deadline.
  maxWaitTime = onlyBot ? 5 : Random::Range(13, 15);
  // Must be set before Connect, since OnConnected cancels the attempt when it finds the flag
  // false.
  connectServer = true;
  createFailures_ = 0;
  RoomClient& client = Client();
  // A connection left from an attempt that never finished is closed first, never reused.
  if (client.state() != platform::rooms::ClientState::Disconnected) client.Disconnect();
  if (!client.Connect()) {
    Log::Error("Online: the room service cannot be reached");
    CancelMultiplayer();
  }
}

void OnlineSessionManager::OnConnected() {
  // The attempt may have been cancelled while the service was answering; cancelling again closes
  // whatever that answer opened. The later steps of the chain start with the same guard.
  if (!connectServer) return CancelMultiplayer();
  if (AnalyticsManager* analytics = Analytics())
    analytics->CountOfPlayers(Client().PlayersOnService());
  Client().JoinLobby();
}

void OnlineSessionManager::OnLobbyJoined() {
  if (!connectServer) return CancelMultiplayer();
  connectedServer = true;
  JoinRandomRoom();
}

void OnlineSessionManager::JoinRandomRoom() {
  if (!connectServer) return CancelMultiplayer();
  Table expected;
  // Only kind and level are matched, not the variant. A player who chose variant 1 can land in a
  // room of variant 0, and OnRoomJoined then takes over the room's 0.
  expected.Set(EVENT_TYPE_KEY, static_cast<std::int32_t>(eventTypeOnline));
  expected.Set(EVENT_LEVEL_KEY, static_cast<std::int32_t>(eventLevel));
  Client().JoinRandomRoom(expected, onlyBot ? 1 : 4);
}

// Finding no room is an ordinary outcome: the player opens one of their own with the same kind and
// level.
void OnlineSessionManager::OnRandomJoinFailed(platform::rooms::ErrorCode, const std::string&) {
  if (!connectServer) return CancelMultiplayer();
  if (AnalyticsManager* analytics = Analytics())
    analytics->JoinRoomFailed(eventTypeOnline, eventLevel, eventInherit);
  CreateRoom();
}

std::string OnlineSessionManager::RandomRoomName(int length) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 generator(std::random_device{}());
  // Both bounds are inclusive, hence the minus one: indices 0 to 35 for the 36 characters. A
  // length of zero or less gives an empty name.
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string name;
  for (int k = 0; k < length; ++k) name += kLetters[pick(generator)];
  return name;
}

void OnlineSessionManager::CreateRoom() {
  if (!connectServer) return CancelMultiplayer();
  const std::string name = RandomRoomName(10);
  if (eventTypeOnline == EventTypeOnline::FreeRoam) maxWaitTime = 5;
  platform::rooms::RoomOptions options;
  // Four seats only for an event played with others. Free roam, or any kind with onlyBot set, gets
  // a room of one that nobody else can enter.
  options.maxPlayers = !onlyBot && eventTypeOnline != EventTypeOnline::FreeRoam ? 4 : 1;
  options.visible = true;
  options.open = true;
  options.publishUserId = true;
  options.properties.Set(EVENT_TYPE_KEY, static_cast<std::int32_t>(eventTypeOnline));
  options.properties.Set(EVENT_LEVEL_KEY, static_cast<std::int32_t>(eventLevel));
  options.properties.Set(EVENT_INHERIT_KEY, static_cast<std::int32_t>(eventInherit));
  options.properties.Set("READY", false);
  options.lobbyKeys = {EVENT_TYPE_KEY, EVENT_LEVEL_KEY, EVENT_INHERIT_KEY};
  Client().CreateRoom(name, options);
}

// The counter covers failures in a row: the first four each retry with a fresh random name, the
// fifth ends the attempt. Starting an attempt or joining a room sets it back to zero.
void OnlineSessionManager::OnRoomCreationFailed(platform::rooms::ErrorCode,
                                                const std::string& message) {
  if (!connectServer) return CancelMultiplayer();
  // A taken name is worth another try; a server that keeps refusing is not.
  if (++createFailures_ >= kCreateAttempts) {
    Log::Error("Online: the room could not be created: " + message);
    return CancelMultiplayer();
  }
  CreateRoom();
}

void OnlineSessionManager::OnRoomJoined() {
  if (!connectServer) return CancelMultiplayer();
  createFailures_ = 0;
  // The room's kind, level and variant come from another client: only values the game has.
  const RoomClient& client = Client();
  const auto kind = RoomInt(client, EVENT_TYPE_KEY, 4);
  const auto level = RoomInt(client, EVENT_LEVEL_KEY, kLevels);
  const auto variant = RoomInt(client, EVENT_INHERIT_KEY, kVariants);
  // Nothing is stored until all three values have passed, so a rejected room leaves the chosen
  // event as it was and never switches onlineMode on.
  if (!kind || !level || !variant) {
    Log::Error("Online: the room's event kind, level or variant is missing or unknown");
    return CancelMultiplayer();
  }
  TheManager::onlineMode = true;
  eventTypeOnline = static_cast<EventTypeOnline>(*kind);
  eventLevel = *level;
  eventInherit = *variant;
  // Cleared before the scene load, not after it: this room's buffered calls can arrive during the
  // load and set the two waiting flags, and a later reset would lose them.
  eventSelected_ = carsStarted_ = selectWaitsForCity_ = startWaitsForCity_ = false;
  if (AnalyticsManager* analytics = Analytics())
    analytics->JoinedRoom(eventTypeOnline, eventLevel, eventInherit);
  LoadGameScene();
}

// Every event kind loads the same scene; the event itself is picked later, when RPCEventSelect
// reaches the city.
void OnlineSessionManager::LoadGameScene() {
  if (!connectServer) return CancelMultiplayer();
  SceneLoaderManager::LoadThrough("Freeroam");
}

// ---- The room in the city ---------------------------------------------------------------------

void OnlineSessionManager::FreeroamLoaded() {
  if (!connectServer) CancelMultiplayer();
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->CityLoaded();
  SetReady();
  // Unscaled time keeps the wait running at its normal pace when game time is slowed or stopped.
  // With maxWaitTime 5 at second 20, the wait ends at 25.
  waitEndsAt = Time::unscaledTime() + float(maxWaitTime);
  const RoomClient& client = Client();
  if (connectServer && client.IsMaster()) waitingBotCarsRoutine = StartCoroutine(WaitingBotCars());
  // A selection and a start that arrived before the city was there (a joiner's buffered calls)
  // are handled once the city has set up and built the player's car, in their order.
  if (selectWaitsForCity_)
    Invoke("RPCEventSelect", 0);
  else if (startWaitsForCity_)
    Invoke("RPCStartGame", 0);
}

// The local player is tested like the others, and an empty player list counts as ready.
bool OnlineSessionManager::AllPlayersReady() const {
  for (const RoomPlayer* player : Client().Players())
    if (!IsReady(*player)) return false;
  return true;
}

// closeRoom shuts the room to newcomers before the event is announced; timeEnd only tells the
// analytics whether the wait ran out or the room filled up.
void OnlineSessionManager::StartRoom(bool closeRoom, bool timeEnd) {
  RoomClient& client = Client();
  if (closeRoom) {
    client.SetRoomOpen(false);
    client.SetRoomVisible(false);
  }
  if (AnalyticsManager* analytics = Analytics())
    analytics->RealPlayer(client.PlayerCount(), timeEnd);
  // From here on, further property changes and a change of master no longer start the room a
  // second time.
  gameStarted = true;
  SendEventSelect();
}

void OnlineSessionManager::SendEventSelect() {
  // The call goes to the sender too, so the master selects the event through RPCEventSelect like
  // everyone else. Being buffered, it also reaches players who join later.
  if (_networkView) _networkView->Call("RPCEventSelect", CallTarget::BufferedAll);
}

void OnlineSessionManager::OnPlayerPropertiesChanged(const RoomPlayer& player,
                                                     const Table& changes) {
  std::string keys;
  for (std::size_t k = 0; k < changes.size(); ++k) keys += (k ? ", " : "") + changes.KeyAt(k);
  Log::Debug("Online: player " + std::to_string(player.actor) + " changed " + keys);
  const RoomClient& client = Client();
  // Only the master decides, and only until the room has started; the other clients just log the
  // change.
  if (!connectServer || !client.IsMaster() || gameStarted) return;
  const bool freeRoam = eventTypeOnline == EventTypeOnline::FreeRoam;
  // Once the time is up, any number of players will do as long as all are ready. Free roam stays
  // open to newcomers here, while an event closes its room.
  if (isTimeEnd) {
    if (AllPlayersReady()) StartRoom(!freeRoam, true);
    return;
  }
  // Before the time is up only a full room starts. Three ready players keep waiting; a fourth who
  // is ready starts the event at once.
  if (client.PlayerCount() != 4) return;
  for (const RoomPlayer* each : client.Players())
    Log::Debug(std::string("Ready player : ") + (IsReady(*each) ? "True" : "False"));
  if (AllPlayersReady()) StartRoom(true, false);
}

// FreeroamLoaded starts the waiting routine only on the client that is master at that moment. One
// promoted later has no such routine, so it ends the wait immediately by sending the selection.
// Free roam is left alone.
void OnlineSessionManager::OnMasterChanged(const RoomPlayer& newMaster) {
  if (!connectServer || !newMaster.isLocal || gameStarted) return;
  if (eventTypeOnline == EventTypeOnline::FreeRoam) return;
  gameStarted = true;
  SendEventSelect();
}

void OnlineSessionManager::OnDisconnected(platform::rooms::DisconnectCause cause) {
  // A connection the service dropped ends online play; one this client closed is already over.
  if (cause == platform::rooms::DisconnectCause::ClientRequest || !connectServer) return;
  Log::Error("Online: disconnected from the room service (" +
             std::string(platform::rooms::DisconnectCauseName(cause)) + ")");
  CancelMultiplayer();
}

void OnlineSessionManager::OnPlayerLeft(const RoomPlayer& player) {
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->RemoveCar(player);
}

void OnlineSessionManager::RPCEventSelect() {
  // A call that reaches a session already ended, or a second selection for the same room, starts
  // nothing.
  if (!connectServer || eventSelected_) return;
  OnlineCity* city = OnlineCity::Live();
  if (!city) {
    selectWaitsForCity_ = true;
    return;
  }
  selectWaitsForCity_ = false;
  eventSelected_ = true;
  // Set on every client that handles the call, not just the sender, so one that becomes master
  // later does not send a second selection.
  gameStarted = true;
  Log::Debug("RPCEventSelect");
  city->OnlineEventSelect();
  if (startWaitsForCity_) Invoke("RPCStartGame", 0);
  if (!Client().IsMaster() || !TheManager::onlineMode) return;
  const bool freeRoam = TheManager::eventTypeOnline == EventTypeOnline::FreeRoam;
  checkSeatsCor = StartCoroutine(CheckSeats(freeRoam ? 1.0f : 2.0f));
}

// The start needs both a live city and a handled selection. If either is missing the call is only
// noted, and RPCEventSelect or FreeroamLoaded brings it back.
void OnlineSessionManager::RPCStartGame() {
  if (!connectServer || carsStarted_) return;
  // The cars' labels and grid belong to the city.
  if (!OnlineCity::Live() || !eventSelected_) {
    startWaitsForCity_ = true;
    return;
  }
  startWaitsForCity_ = false;
  // Set before the cars are touched, so a repeated call cannot start them twice.
  carsStarted_ = true;
  Log::Debug("RPCStartGame");
  OnlineCarManager* cars = OnlineCarManager::Instance.get();
  if (!cars) return;
  for (std::size_t i = 0; i < cars->_carList.size(); ++i)
    Log::Debug("CARLIST " + std::to_string(i) + " " + cars->_carList[i].userId);
  cars->StartGame();
}

// ---- Leaving ----------------------------------------------------------------------------------

void OnlineSessionManager::CancelMultiplayer() {
  // Both routines belong to the attempt and must not act on the room after it ends. The handles
  // are emptied so that a second cancel has nothing to stop.
  if (checkSeatsCor) StopCoroutine(checkSeatsCor);
  if (waitingBotCarsRoutine) StopCoroutine(waitingBotCarsRoutine);
  checkSeatsCor = waitingBotCarsRoutine = {};
  CancelInvoke("RPCEventSelect");
  const bool away = TheManager::currentScene != "MainGarage";
  // Must come before the flags are cleared: LoadMainScene loads the garage only while
  // connectServer is still true.
  if (away) LoadMainScene();
  // Cleared before the connection is closed, so an OnDisconnected raised by the closing finds
  // connectServer false and does not cancel again.
  gameStarted = isTimeEnd = connectServer = connectedServer = false;
  eventSelected_ = carsStarted_ = selectWaitsForCity_ = startWaitsForCity_ = false;
  // Whatever state the attempt reached, nothing of it stays open: a connection still being made
  // would otherwise finish after this object is gone and hold a seat on the service.
  if (listening_) {
    RoomClient& client = Client();
    // Taken from the inside out, room, lobby, then connection, each only if it is open. A repeated
    // cancel therefore finds nothing left to close.
    if (client.InRoom()) client.LeaveRoom();
    if (client.InLobby()) client.LeaveLobby();
    if (client.state() != platform::rooms::ClientState::Disconnected) client.Disconnect();
  }
  // Away from the garage this object goes with the attempt. In the garage it stays, ready for
  // another StartGame.
  if (away) DestroyOnlineObject();
  TheManager::onlineMode = false;
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->ResetAllCars();
}

void OnlineSessionManager::LoadMainScene() {
  // With connectServer already false, a second cancel on the way back does not request the garage
  // again.
  if (connectServer) SceneLoaderManager::LoadThrough("MainGarage");
}

void OnlineSessionManager::DestroyOnlineObject() { Destroy(gameObject().self()); }

// Arriving in the garage ends whatever remains of an attempt, including its connection and car
// list.
void OnlineSessionManager::MainGarageLoaded() { CancelMultiplayer(); }

// ---- Queries ----------------------------------------------------------------------------------

const OnlineSessionManager::RoomPlayer* OnlineSessionManager::GetPlayer(
    const std::string& userID) const {
  // A linear search by user id that returns the client's own record, or null when nobody in the
  // room has that id.
  for (const RoomPlayer* player : Client().Players())
    if (player->userId == userID) return player;
  return nullptr;
}

std::vector<const OnlineSessionManager::RoomPlayer*> OnlineSessionManager::GetPlayersInTheRoom()
    const {
  return Client().Players();
}

// The local player is left out: a room of four gives 3.
int OnlineSessionManager::GetPlayerCount() const { return Client().PlayerCount() - 1; }

int OnlineSessionManager::WaitSecondsLeft() const {
  if (gameStarted) return 0;
  // Rounded up so that 0 appears only when the wait is over: 4.7 seconds left shows 5, and 0.2
  // shows 1. Past the deadline the negative rest is held at 0.
  return std::max(0, int(std::ceil(waitEndsAt - Time::unscaledTime())));
}

}  // namespace game
