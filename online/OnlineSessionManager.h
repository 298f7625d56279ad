#pragma once
// The session of online play: from an online button in the garage to a running online event in
// the city and back. It connects to the room service, joins or creates a room for the event kind
// and level, loads the city, lets the room's master fill the empty seats with computer cars and
// start the event on every client, and ends online play on cancel. One object kept across scene
// loads, reached through the static Instance; the garage scene carries it.
#include <functional>
#include <string>
#include <vector>

#include "core/EventTypeOnline.h"
#include "core/Prelude.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"

namespace game {

class OnlineSessionManager : public Behaviour, public platform::rooms::RoomCallbacks {
  COMPONENT(OnlineSessionManager)
  DECLARE_METHODS()

 public:
  using RoomPlayer = platform::rooms::RoomPlayer;
  using Table = platform::rooms::Table;

  static inline Ref<OnlineSessionManager> Instance;
  static constexpr const char* EVENT_TYPE_KEY = "ET";
  static constexpr const char* EVENT_LEVEL_KEY = "EL";
  static constexpr const char* EVENT_INHERIT_KEY = "EI";
  static constexpr const char* READY_KEY = "ready";
  // The session's scene view: its remote calls need no networked object.
  static constexpr std::int32_t kViewId = 1;
  // Online levels and course variants the content has; a room naming others is refused.
  static constexpr int kLevels = 4, kVariants = 3;

  // The master's seat filling makes each computer car through this (the seat and a car index
  // from 0 to 19). Unset, InstantiateAIPrefab does it.
  static inline std::function<Ref<GameObject>(Transform& seat, int carIndex)> instantiateBot;

  EventTypeOnline eventTypeOnline = EventTypeOnline::FreeRoam;
  int eventLevel = 0;    // online level folder of the running event
  int eventInherit = 0;  // course variant of the running event
  bool gameStarted = false;
  bool isTimeEnd = false;
  bool connectServer = false;  // a connection is wanted; every step tests it
  bool connectedServer = false;
  bool onlyBot = true;  // one human per room, computer cars in the other seats
  int maxWaitTime = 0;  // seconds the master waits for players
  float waitEndsAt = 0;  // unscaled time the wait for players runs out, from the city's opening
  Ref<platform::rooms::NetworkView> _networkView;
  RoutineHandle checkSeatsCor, waitingBotCarsRoutine;

  // The garage's online buttons: the kind with its stored level and variant, then a connection.
  void StartGame(EventTypeOnline kind);
  void StartGameAfterAds();
  void JoinRandomRoom();
  void CreateRoom();
  static std::string RandomRoomName(int length);
  void LoadGameScene();
  // The city scene's first call, online or not.
  void FreeroamLoaded();
  void MainGarageLoaded();
  // Ends online play from any state: routines stopped, flags cleared, the room, lobby and
  // connection left, onlineMode off, the car list emptied; outside the garage the player goes back
  // there and this object goes.
  void CancelMultiplayer();
  void LoadMainScene();
  void DestroyOnlineObject();
  // The master's event selection and the cars' start, received by every client.
  void RPCEventSelect();
  void RPCStartGame();
  Routine CheckSeats(float waitTime);
  Routine WaitingBotCars();
  // The default computer car: the car template of the index, created in the room by this client.
  static Ref<GameObject> InstantiateAIPrefab(Transform& carPosition, int carIDx);
  // The new computer car: its back lights on and its other lights off, the player car's top
  // engine-sound pitch when the player's keeper asks for it, and a place in the room's car list
  // under the master's id.
  static void RegisterNewCarAI(Transform& carPosition, const Ref<GameObject>& carPrefab);
  // The car id of a computer car index: 1 to 6 name six models, every other index the starter.
  static std::string BotCarID(int carIndex);

  // Whole seconds left of the wait for players (the master's own; a joiner's estimate), never
  // below 0; 0 once the event is selected.
  int WaitSecondsLeft() const;

  const RoomPlayer* GetPlayer(const std::string& userID) const;
  std::vector<const RoomPlayer*> GetPlayersInTheRoom() const;
  int GetPlayerCount() const;

  // Room-service events.
  void OnConnected() override;
  void OnLobbyJoined() override;
  void OnRandomJoinFailed(platform::rooms::ErrorCode code, const std::string& message) override;
  void OnRoomCreationFailed(platform::rooms::ErrorCode code, const std::string& message) override;
  void OnRoomJoined() override;
  void OnPlayerLeft(const RoomPlayer& player) override;
  void OnPlayerPropertiesChanged(const RoomPlayer& player, const Table& changes) override;
  void OnMasterChanged(const RoomPlayer& newMaster) override;
  void OnDisconnected(platform::rooms::DisconnectCause cause) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetReady();
  bool AllPlayersReady() const;
  // The master starts the room's event for everyone.
  void StartRoom(bool closeRoom, bool timeEnd);
  void SendEventSelect();

  bool listening_ = false;
  bool eventSelected_ = false;  // "RPCEventSelect" handled in this room
  bool carsStarted_ = false;    // "RPCStartGame" handled in this room
  bool selectWaitsForCity_ = false;
  bool startWaitsForCity_ = false;
  int createFailures_ = 0;  // room creations refused in a row
};

}  // namespace game
