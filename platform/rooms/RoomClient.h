#pragma once
// The room client the game calls: connect, lobby, matchmaking, rooms with properties and a master,
// networked objects, remote calls by name and per-object streams. Requests go out at once; their
// results and everything the room says come back as RoomCallbacks from Service, on the main
// thread. Every frame from the server is decoded by the bounded reader and checked against the
// same rules the server applies, so a hostile server or peer cannot reach the game with a call
// outside the table, a stream for a view its sender does not own or an oversized value.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rooms/Catalogue.h"
#include "platform/rooms/Link.h"
#include "platform/rooms/RoomCallbacks.h"

namespace platform::rooms {

enum class ClientState { Disconnected, Connecting, Connected, InLobby, InRoom };

struct RoomOptions {
  int maxPlayers = 4;  // 1 to 4
  bool visible = true;
  bool open = true;
  bool publishUserId = false;
  Table properties;
  std::vector<std::string> lobbyKeys;  // properties matchmaking may test, in order
};

struct RoomInfo {
  std::string name;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Table properties;
  std::vector<std::string> lobbyKeys;
};

class RoomClient {
 public:
  using LinkFactory = std::function<std::unique_ptr<ClientLink>()>;

  explicit RoomClient(LinkFactory connect, const Catalogue* catalogue = &RegisteredCatalogue());
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  void AddCallbacks(RoomCallbacks* callbacks);
  void RemoveCallbacks(RoomCallbacks* callbacks);

  // Clients of different application versions never share a room.
  void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
  const std::string& appVersion() const { return appVersion_; }
  void SetNickname(std::string nickname) { nickname_ = std::move(nickname); }
  // Streams go out at this rate, held to 10..15 per second.
  void SetSendRate(float perSecond);
  float sendRate() const { return sendRate_; }
  // Seconds on a steady clock (tests may drive it).
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  // A greeting or a join the server leaves unanswered this long ends the connection
  // (AnswerTimeout), so the game never waits for ever.
  void SetAnswerTimeout(double seconds) { answerTimeout_ = seconds; }

  // Each request returns false (and logs) when it cannot be made in the current state.
  bool Connect();
  void Disconnect();
  bool JoinLobby();
  bool LeaveLobby();
  // A room whose every expected property is lobby-visible and equal in type and value, with
  // that maximum of players (0: any), open, visible and with a free seat.
  bool JoinRandomRoom(const Table& expectedProperties, int expectedMaxPlayers);
  bool CreateRoom(const std::string& name, const RoomOptions& options);
  bool LeaveRoom();

  ClientState state() const { return state_; }
  bool IsConnected() const { return state_ >= ClientState::Connected; }
  bool InLobby() const { return state_ == ClientState::InLobby; }
  bool InRoom() const { return state_ == ClientState::InRoom; }
  // Players connected to the service, as of the last count the server gave.
  int PlayersOnService() const { return playersOnService_; }
  const std::string& userId() const { return local_.userId; }

  // The room (null outside one) and its players by actor number.
  const RoomInfo* room() const { return InRoom() ? &room_ : nullptr; }
  int PlayerCount() const { return InRoom() ? static_cast<int>(players_.size()) : 0; }
  std::vector<const RoomPlayer*> Players() const;
  const RoomPlayer* Player(std::int32_t actor) const;
  const RoomPlayer& LocalPlayer() const { return local_; }
  bool IsMaster() const { return InRoom() && master_ == local_.actor; }
  std::int32_t MasterActor() const { return master_; }
  bool SetRoomOpen(bool open);
  bool SetRoomVisible(bool visible);
  bool SetRoomProperties(const Table& changes);
  // Kept across connections and rooms, and carried into each.
  bool SetLocalPlayerProperties(const Table& changes);

  // Creates a networked object owned by this client and returns its view id at once (0 when it
  // cannot: not in a room, or over the object quota). The others get OnObjectCreated.
  std::int32_t CreateObject(const std::string& prefab, Vector3 position, Quaternion rotation,
                            std::uint8_t group = 0, Array data = {});
  // A scene object, owned by whoever is master; the master only.
  std::int32_t CreateSceneObject(const std::string& prefab, Vector3 position, Quaternion rotation,
                                 std::uint8_t group = 0, Array data = {});
  bool Destroy(std::int32_t viewId);
  // The object's owner (actor), the master for a scene view; 0 when unknown.
  std::int32_t OwnerOf(std::int32_t viewId) const;
  bool IsOwnedHere(std::int32_t viewId) const {
    return InRoom() && OwnerOf(viewId) == local_.actor;
  }
  const NetworkObject* Object(std::int32_t viewId) const;

  // A call from the fixed table on a view this client may speak for.
  bool Call(std::int32_t viewId, const std::string& name, CallTarget target, Array args = {});
  // The owner's stream: `write` fills the record each send (at the send rate).
  void SetStreamWriter(std::int32_t viewId, std::function<Array()> write);
  void ClearStreamWriter(std::int32_t viewId);

  // Reads what arrived, raises the callbacks and sends due streams. Once per frame.
  void Service();

 private:
  struct StreamSource {
    std::function<Array()> write;
    std::uint32_t sequence = 0;
  };

  void Send(const ClientMessage& m, Channel channel = Channel::Reliable);
  void Handle(const ServerMessage& m);
  void HandleRpc(const smsg::Rpc& m);
  void HandleStream(const smsg::Stream& m);
  void EnterRoom(const smsg::RoomJoined& m);
  void ClearRoom();
  void Closed(DisconnectCause cause);
  void AwaitAnswer() { awaitingSince_ = Now(); }
  void Answered() { awaitingSince_ = -1; }
  void SendStreams();
  std::int32_t Create(std::int32_t owner, const std::string& prefab, Vector3 position,
                      Quaternion rotation, std::uint8_t group, Array data);
  void HandleInstantiated(const ObjectRecord& r);
  bool SpeaksFor(std::int32_t actor, std::int32_t viewId) const;
  bool Require(bool condition, const char* what) const;
  double Now() const;
  void Emit(const std::function<void(RoomCallbacks&)>& f);

  LinkFactory connect_;
  const Catalogue* catalogue_;
  std::unique_ptr<ClientLink> link_;
  std::vector<RoomCallbacks*> callbacks_;
  std::function<double()> clock_;
  std::string appVersion_;
  std::string nickname_;
  float sendRate_ = 15;
  double answerTimeout_ = 10;
  double awaitingSince_ = -1;  // when the open greeting or join was sent; -1: none open
  double lastStreamSend_ = -1e9;
  ClientState state_ = ClientState::Disconnected;
  DisconnectCause pendingDisconnect_ = DisconnectCause::None;
  int playersOnService_ = 0;
  RoomPlayer local_;
  RoomInfo room_;
  std::map<std::int32_t, RoomPlayer> players_;
  std::int32_t master_ = 0;
  std::map<std::int32_t, NetworkObject> objects_;
  std::map<std::int32_t, std::uint32_t> lastSequence_;
  std::map<std::int32_t, StreamSource> writers_;
};

}  // namespace platform::rooms
