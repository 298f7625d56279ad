#pragma once
// The room server: lobby, matchmaking, rooms with properties and a master, networked objects,
// remote calls with a buffer for late joiners, and the per-object streams. It knows nothing of
// sockets: a transport hands it frames and carries what it sends (LocalHub in-process, EnetServer
// over the network). A peer that breaks the rules is refused, and a hostile one dropped; nothing a
// peer sends can stop the other rooms.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rooms/Catalogue.h"
#include "platform/rooms/DirectoryEntry.h"
#include "platform/rooms/Messages.h"

namespace platform::rooms {

using PeerId = std::uint32_t;

class ServerOutput {
 public:
  virtual ~ServerOutput() = default;
  // A frame the transport cannot take for the peer is reported with RoomServer::OnSendFailed.
  virtual void Send(PeerId peer, Channel channel, const Bytes& frame) = 0;
  // One frame to several peers; a transport may share one copy of it among them.
  virtual void SendToMany(std::span<const PeerId> peers, Channel channel, const Bytes& frame) {
    for (PeerId p : peers) Send(p, channel, frame);
  }
  // Closes the peer's connection; the server has already forgotten it.
  virtual void Drop(PeerId peer, DisconnectCause cause) = 0;
};

struct ServerLimits {
  int maxPeers = 8192;
  int maxRooms = 4096;
  int maxObjectsPerRoom = 4;
  int maxObjectsPerGuest = 1;  // a client that is not the master
  int maxBufferedPerSender = 32;
  std::size_t maxBufferedBytesPerSender = 64 * 1024;
  // Room traffic (everything but streams): a flood past the burst drops the peer.
  double messagesPerSecond = 60;
  double messageBurst = 120;
  // Streams over their rate are dropped.
  double streamsPerSecond = 90;
  double streamBurst = 180;
  // Refused requests a peer may make in a burst before it is dropped, and how fast that allowance
  // comes back, so that a long session's odd refusal never adds up to a drop.
  int maxRefusals = 16;
  double refusalsForgivenPerSecond = 0.25;
  // A connection that has not greeted by then is dropped, so idle ones cannot fill the server.
  double greetingSeconds = 5;
  // Connections one network address may hold at once (the transport knows the addresses).
  int maxPeersPerAddress = 32;
};

struct ServerConfig {
  const Catalogue* catalogue = &RegisteredCatalogue();
  ServerLimits limits;
  // Seconds on a steady clock; the default reads std::chrono::steady_clock.
  std::function<double()> clock;
};

struct ServerStats {
  std::uint64_t framesIn = 0;
  std::uint64_t framesOut = 0;
  std::uint64_t refused = 0;
  std::uint64_t dropped = 0;  // peers dropped for breaking the rules
  std::uint64_t streamsDropped = 0;
};

class RoomServer {
 public:
  explicit RoomServer(ServerOutput& output, ServerConfig config = {});
  ~RoomServer();

  // False when the server is full; the transport then closes the connection.
  bool OnConnect(PeerId peer);
  void OnReceive(PeerId peer, Channel channel, std::span<const std::uint8_t> frame);
  void OnDisconnect(PeerId peer);
  // The transport could not take a frame for the peer: it is dropped (SendFailed) once the
  // server is done with what it is handling, since it has missed part of its room.
  void OnSendFailed(PeerId peer);
  // Time-driven rules (the greeting deadline); the transport calls it often.
  void Tick();

  const ServerLimits& limits() const { return config_.limits; }

  int PeerCount() const { return static_cast<int>(peers_.size()); }
  int RoomCount() const { return static_cast<int>(rooms_.size()); }
  const ServerStats& stats() const { return stats_; }
  // The rooms a client could join (open, visible, a free seat), the oldest first, at most `max`.
  std::vector<ListedRoom> ListOpenRooms(std::size_t max) const;

 private:
  struct Bucket {
    double tokens = -1;
    double last = 0;
    bool Take(double now, double rate, double burst);
  };
  struct Room;
  struct Peer {
    PeerId id = 0;
    double connectedAt = 0;
    bool greeted = false;
    std::string userId;
    std::string nickname;
    std::string appVersion;
    Table properties;
    bool inLobby = false;
    Room* room = nullptr;
    std::int32_t actor = 0;
    Bucket messages, streams;
    Bucket refusals;
    int objects = 0;
    int buffered = 0;
    std::size_t bufferedBytes = 0;
  };
  struct View {
    std::int32_t owner = 0;  // actor; 0 for a scene view
    bool instantiated = false;
    std::vector<std::string> onceCalls;
    bool streamed = false;
    std::uint32_t lastSequence = 0;
  };
  // An instantiation or a buffered call, replayed to late joiners in this order.
  struct LogEntry {
    std::int32_t viewId = 0;
    std::int32_t sender = 0;
    bool instantiation = false;
    Bytes frame;
  };
  struct Room {
    std::string name;
    std::string appVersion;
    std::uint64_t order = 0;
    double createdAt = 0;  // on the server's clock
    std::uint8_t maxPlayers = 0;
    bool open = true, visible = true, publishUserId = false;
    Table properties;
    std::vector<std::string> lobbyKeys;
    std::int32_t nextActor = 1;
    std::map<std::int32_t, PeerId> players;  // by actor, ascending
    std::int32_t master = 0;
    std::map<std::int32_t, View> views;
    std::vector<LogEntry> log;
    int objects = 0;
  };

  // Each handler is given a live peer and may drop it (then it returns at once).
  void Handle(Peer& p, cmsg::Hello& m);
  void Handle(Peer& p, cmsg::JoinLobby& m);
  void Handle(Peer& p, cmsg::LeaveLobby& m);
  void Handle(Peer& p, cmsg::CreateRoom& m);
  void Handle(Peer& p, cmsg::JoinRandom& m);
  void Handle(Peer& p, cmsg::LeaveRoom& m);
  void Handle(Peer& p, cmsg::SetRoomProperties& m);
  void Handle(Peer& p, cmsg::SetRoomFlags& m);
  void Handle(Peer& p, cmsg::SetPlayerProperties& m);
  void Handle(Peer& p, cmsg::Instantiate& m);
  void Handle(Peer& p, cmsg::Destroy& m);
  void Handle(Peer& p, cmsg::Rpc& m);
  void Handle(Peer& p, cmsg::Stream& m);

  void Enter(Peer& p, Room& room);
  void Leave(Peer& p);
  void DestroyView(Room& room, std::int32_t viewId, std::int32_t exceptActor);
  PlayerRecord RecordOf(const Peer& p, bool withUserId) const;
  Room* FindMatch(const Peer& p, const cmsg::JoinRandom& m);
  // The sender may act for the view: its owner, or the master for a scene view.
  bool MayActFor(const Peer& p, std::int32_t viewId, ErrorCode* why);

  void SendTo(PeerId peer, const ServerMessage& m, Channel channel = Channel::Reliable);
  void SendFrame(PeerId peer, const Bytes& frame, Channel channel = Channel::Reliable);
  void Broadcast(const Room& room, const Bytes& frame, std::int32_t exceptActor = 0,
                 Channel channel = Channel::Reliable);
  // A refused request: the peer is told, and dropped after too many.
  void Refuse(Peer& p, ErrorCode code, std::string_view why);
  void DropPeer(PeerId peer, DisconnectCause cause);
  // Drops the peers whose frames the transport could not take.
  void DropFailedSends();
  bool Alive(PeerId peer) const { return peers_.count(peer) != 0; }
  double Now() const;

  ServerOutput& output_;
  ServerConfig config_;
  std::unordered_map<PeerId, Peer> peers_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;
  std::uint64_t roomOrder_ = 0;
  std::mt19937_64 ids_;
  ServerStats stats_;
  std::vector<PeerId> failedSends_;
  double nextGreetingSweep_ = 0;
};

}  // namespace platform::rooms
