#pragma once
// The messages of the room protocol. Each message is one frame: a type byte, then its fields in
// the order of its Io function, which serves both encoding and the bounded decoding. Client and
// server messages are separate sets, so a frame of the wrong direction does not decode.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/rooms/Wire.h"

namespace platform::rooms {

inline constexpr std::uint16_t kProtocolVersion = 1;

// Transport channels: room traffic reliable and ordered, streams unreliable and sequenced.
enum class Channel : std::uint8_t { Reliable = 0, Stream = 1 };
inline constexpr int kChannelCount = 2;

// View ids: actor a owns a * kViewRange + 1 .. a * kViewRange + kViewRange - 1; the ids below
// kViewRange are scene views, owned by whoever is master.
inline constexpr std::int32_t kViewRange = 100;
inline bool IsSceneView(std::int32_t viewId) { return viewId > 0 && viewId < kViewRange; }
inline std::int32_t ViewActor(std::int32_t viewId) { return viewId / kViewRange; }

enum class CallTarget : std::uint8_t { All = 0, Others = 1, BufferedAll = 2, BufferedOthers = 3 };

// Why a connection ended; travels with the disconnect.
enum class DisconnectCause : std::uint32_t {
  None = 0,
  ClientRequest = 1,
  ServerShutdown = 2,
  VersionMismatch = 3,  // protocol version differs
  MalformedFrame = 4,   // a frame the bounded reader rejected
  Flood = 5,            // more messages than the rate allows
  Misbehaving = 6,      // too many refused requests
  ServerFull = 7,
  ConnectionLost = 8,
  ConnectFailed = 9,
  GreetingTimeout = 10,  // connected but never greeted in time
  SendFailed = 11,       // the transport could not take a frame for the peer
  AddressLimit = 12,     // too many connections from one address
  AnswerTimeout = 13,    // the server never answered a greeting or a join
};
inline constexpr DisconnectCause kLastDisconnectCause = DisconnectCause::AnswerTimeout;
std::string_view DisconnectCauseName(DisconnectCause cause);

// Codes of failed requests and refusals.
enum class ErrorCode : std::int32_t {
  None = 0,
  NoMatchFound = 1,
  RoomExists = 2,
  BadRoomOptions = 3,
  RoomFull = 4,
  NotAllowed = 5,  // wrong state for the request
  NotOwner = 6,    // a call or stream on a view the sender does not own
  NotMaster = 7,   // a room-wide change from a client that is not the master
  UnknownCall = 8,
  BadArguments = 9,
  QuotaExceeded = 10,  // objects, buffered calls, property sizes
  OncePerView = 11,
  BadStream = 12,
  BadView = 13,
};

// ---- shared records

struct PlayerRecord {
  std::int32_t actor = 0;
  std::string userId;
  std::string nickname;
  Table properties;
  template <class IO>
  void Io(IO& io) {
    io.I(actor);
    io.S(userId);
    io.S(nickname);
    io.T(properties);
  }
};

struct ObjectRecord {
  std::int32_t viewId = 0;
  std::int32_t owner = 0;  // actor; 0 for a scene object (the master's)
  std::string prefab;
  Vector3 position;
  Quaternion rotation;
  std::uint8_t group = 0;
  Array data;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
    io.I(owner);
    io.S(prefab);
    io.V(position);
    io.Q(rotation);
    io.U8(group);
    io.A(data);
  }
};

// Message shapes that several messages share.
struct NoFields {
  template <class IO>
  void Io(IO&) {}
};
struct Failure {
  ErrorCode code = ErrorCode::None;
  std::string message;
  template <class IO>
  void Io(IO& io) {
    io.Code(code);
    io.S(message);
  }
};
struct Flags {
  bool open = true;
  bool visible = true;
  template <class IO>
  void Io(IO& io) {
    io.B(open);
    io.B(visible);
  }
};
struct ViewOnly {
  std::int32_t viewId = 0;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
  }
};
struct Object {
  ObjectRecord object;
  template <class IO>
  void Io(IO& io) {
    object.Io(io);
  }
};
struct Changes {
  Table changes;
  template <class IO>
  void Io(IO& io) {
    io.T(changes);
  }
};

// ---- client to server

namespace cmsg {
struct Hello {
  std::uint16_t protocol = kProtocolVersion;
  std::string appVersion;
  std::string nickname;
  template <class IO>
  void Io(IO& io) {
    io.U16(protocol);
    io.S(appVersion);
    io.S(nickname);
  }
};
struct JoinLobby : NoFields {};
struct LeaveLobby : NoFields {};
struct CreateRoom {
  std::string name;
  std::uint8_t maxPlayers = 0;
  bool visible = true;
  bool open = true;
  bool publishUserId = false;
  Table properties;
  std::vector<std::string> lobbyKeys;
  template <class IO>
  void Io(IO& io) {
    io.S(name);
    io.U8(maxPlayers);
    io.B(visible);
    io.B(open);
    io.B(publishUserId);
    io.T(properties);
    io.Strings(lobbyKeys);
  }
};
struct JoinRandom {
  Table expected;
  std::uint8_t maxPlayers = 0;  // 0: any
  template <class IO>
  void Io(IO& io) {
    io.T(expected);
    io.U8(maxPlayers);
  }
};
struct LeaveRoom : NoFields {};
struct SetRoomProperties : Changes {};
struct SetRoomFlags : Flags {};
struct SetPlayerProperties : Changes {};
struct Instantiate : Object {};
struct Destroy : ViewOnly {};
struct Rpc {
  std::int32_t viewId = 0;
  std::string name;
  CallTarget target = CallTarget::All;
  Array args;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
    io.S(name);
    io.Enum(target, 3);
    io.A(args);
  }
};
struct Stream {
  std::int32_t viewId = 0;
  std::uint32_t sequence = 0;
  Array values;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
    io.U32(sequence);
    io.A(values);
  }
};
}  // namespace cmsg

using ClientMessage = std::variant<cmsg::Hello, cmsg::JoinLobby, cmsg::LeaveLobby, cmsg::CreateRoom,
                                   cmsg::JoinRandom, cmsg::LeaveRoom, cmsg::SetRoomProperties,
                                   cmsg::SetRoomFlags, cmsg::SetPlayerProperties, cmsg::Instantiate,
                                   cmsg::Destroy, cmsg::Rpc, cmsg::Stream>;

// ---- server to client

namespace smsg {
struct Welcome {
  std::string userId;
  std::int32_t playersOnService = 0;
  template <class IO>
  void Io(IO& io) {
    io.S(userId);
    io.I(playersOnService);
  }
};
struct LobbyJoined {
  std::int32_t playersOnService = 0;
  template <class IO>
  void Io(IO& io) {
    io.I(playersOnService);
  }
};
struct LobbyLeft : NoFields {};
struct RoomJoined {
  std::string name;
  std::uint8_t maxPlayers = 0;
  bool open = true;
  bool visible = true;
  Table properties;
  std::vector<std::string> lobbyKeys;
  std::int32_t localActor = 0;
  std::int32_t masterActor = 0;
  std::vector<PlayerRecord> players;
  template <class IO>
  void Io(IO& io) {
    io.S(name);
    io.U8(maxPlayers);
    io.B(open);
    io.B(visible);
    io.T(properties);
    io.Strings(lobbyKeys);
    io.I(localActor);
    io.I(masterActor);
    io.Records(players);
  }
};
struct JoinRandomFailed : Failure {};
struct CreateRoomFailed : Failure {};
struct RoomLeft : NoFields {};
struct PlayerEntered {
  PlayerRecord player;
  template <class IO>
  void Io(IO& io) {
    player.Io(io);
  }
};
struct PlayerLeft {
  std::int32_t actor = 0;
  template <class IO>
  void Io(IO& io) {
    io.I(actor);
  }
};
struct PlayerPropertiesChanged {
  std::int32_t actor = 0;
  Table changes;
  template <class IO>
  void Io(IO& io) {
    io.I(actor);
    io.T(changes);
  }
};
struct RoomPropertiesChanged : Changes {};
struct RoomFlagsChanged : Flags {};
struct MasterSwitched {
  std::int32_t masterActor = 0;
  template <class IO>
  void Io(IO& io) {
    io.I(masterActor);
  }
};
struct Instantiated : Object {};
struct Destroyed : ViewOnly {};
struct Rpc {
  std::int32_t viewId = 0;
  std::int32_t sender = 0;
  std::string name;
  Array args;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
    io.I(sender);
    io.S(name);
    io.A(args);
  }
};
struct Stream {
  std::int32_t viewId = 0;
  std::int32_t sender = 0;
  std::uint32_t sequence = 0;
  Array values;
  template <class IO>
  void Io(IO& io) {
    io.I(viewId);
    io.I(sender);
    io.U32(sequence);
    io.A(values);
  }
};
// A request that was refused; the connection stays.
struct Refused : Failure {};
}  // namespace smsg

using ServerMessage =
    std::variant<smsg::Welcome, smsg::LobbyJoined, smsg::LobbyLeft, smsg::RoomJoined,
                 smsg::JoinRandomFailed, smsg::CreateRoomFailed, smsg::RoomLeft,
                 smsg::PlayerEntered, smsg::PlayerLeft, smsg::PlayerPropertiesChanged,
                 smsg::RoomPropertiesChanged, smsg::RoomFlagsChanged, smsg::MasterSwitched,
                 smsg::Instantiated, smsg::Destroyed, smsg::Rpc, smsg::Stream, smsg::Refused>;

Bytes Encode(const ClientMessage& m);
Bytes Encode(const ServerMessage& m);
// Bounded decoding; the error says why a frame was rejected.
std::optional<ClientMessage> DecodeClient(std::span<const std::uint8_t> frame,
                                          WireError* error = nullptr);
std::optional<ServerMessage> DecodeServer(std::span<const std::uint8_t> frame,
                                          WireError* error = nullptr);

// The checks the reader would make, for values about to be sent: the sender finds out before the
// peer refuses them.
WireError CheckValue(const Value& v, int depth = 1);
WireError CheckTable(const Table& t, int depth = 1);
WireError CheckArray(const Array& a, int depth = 1);

}  // namespace platform::rooms
