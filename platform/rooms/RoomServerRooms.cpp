// Lobby, matchmaking, entering and leaving rooms, and room and player properties.
#include "platform/rooms/RoomServer.h"
#include "platform/rooms/Rules.h"

namespace platform::rooms {

void RoomServer::Handle(Peer& p, cmsg::JoinLobby&) {
  if (p.room) {
    Refuse(p, ErrorCode::NotAllowed, "in a room");
    return;
  }
  p.inLobby = true;
  SendTo(p.id, smsg::LobbyJoined{PeerCount()});
}

void RoomServer::Handle(Peer& p, cmsg::LeaveLobby&) {
  if (!p.inLobby) {
    Refuse(p, ErrorCode::NotAllowed, "not in the lobby");
    return;
  }
  p.inLobby = false;
  SendTo(p.id, smsg::LobbyLeft{});
}

void RoomServer::Handle(Peer& p, cmsg::CreateRoom& m) {
  // Bad options are answered with CreateRoomFailed and not through Refuse, so they do not go
  // towards dropping the peer.
  auto fail = [&](ErrorCode code, std::string text) {
    SendTo(p.id, smsg::CreateRoomFailed{code, std::move(text)});
  };
  if (p.room) {
    Refuse(p, ErrorCode::NotAllowed, "already in a room");
    return;
  }
  // A name is accepted only if cleaning leaves it unchanged, so outer spaces, markup, hidden
  // characters or excess length are refused instead of silently giving the room another name.
  if (m.name.empty() || CleanName(m.name) != m.name)
    return fail(ErrorCode::BadRoomOptions, "bad room name");
  if (m.maxPlayers < 1 || m.maxPlayers > limits::kMaxPlayersPerRoom)
    return fail(ErrorCode::BadRoomOptions, "maximum players must be 1 to 4");
  if (rooms_.count(m.name)) return fail(ErrorCode::RoomExists, "a room of that name exists");
  if (static_cast<int>(rooms_.size()) >= config_.limits.maxRooms)
    return fail(ErrorCode::RoomFull, "no room left on this server");
  if (RoomPropertiesBytes(m.properties, m.lobbyKeys) > limits::kMaxRoomPropertiesBytes)
    return fail(ErrorCode::QuotaExceeded, "room properties too large");
  auto room = std::make_unique<Room>();
  room->name = m.name;
  room->appVersion = p.appVersion;
  // The counter only grows, so a lower order means an older room; FindMatch and ListOpenRooms rank
  // by it.
  room->order = ++roomOrder_;
  room->createdAt = Now();
  room->maxPlayers = m.maxPlayers;
  room->open = m.open;
  room->visible = m.visible;
  room->publishUserId = m.publishUserId;
  room->properties = std::move(m.properties);
  room->lobbyKeys = std::move(m.lobbyKeys);
  // Refers to the Room on the heap, so it stays valid once the pointer has moved into the map.
  Room& r = *room;
  rooms_.emplace(r.name, std::move(room));
  Enter(p, r);
}

// Returns null when nothing matches. A requested maxPlayers of 0 accepts any size; otherwise it
// must be equal, so a request for 4 passes over a room for 2.
RoomServer::Room* RoomServer::FindMatch(const Peer& p, const cmsg::JoinRandom& m) {
  Room* best = nullptr;
  for (auto& [name, room] : rooms_) {
    Room& r = *room;
    if (r.appVersion != p.appVersion || !r.open || !r.visible) continue;
    if (static_cast<int>(r.players.size()) >= r.maxPlayers) continue;
    if (m.maxPlayers != 0 && r.maxPlayers != m.maxPlayers) continue;
    bool match = true;
    // Each expected entry must be a key the room lists for the lobby and hold an equal value; an
    // empty table matches any room that got this far.
    for (std::size_t i = 0; i < m.expected.size() && match; ++i) {
      const std::string& key = m.expected.KeyAt(i);
      bool listed = std::find(r.lobbyKeys.begin(), r.lobbyKeys.end(), key) != r.lobbyKeys.end();
      const Value* v = r.properties.Find(key);
      match = listed && v && *v == m.expected.ValueAt(i);
    }
    // The oldest open room fills first.
    if (match && (!best || r.order < best->order)) best = &r;
  }
  return best;
}

void RoomServer::Handle(Peer& p, cmsg::JoinRandom& m) {
  if (p.room) {
    Refuse(p, ErrorCode::NotAllowed, "already in a room");
    return;
  }
  Room* room = FindMatch(p, m);
  if (!room) {
    SendTo(p.id, smsg::JoinRandomFailed{ErrorCode::NoMatchFound, "no match found"});
    return;
  }
  Enter(p, *room);
}

// The caller makes sure that p is in no room and that a seat is free. RoomJoined is sent before
// the log is replayed, so the newcomer has the room and its players before the objects that refer
// to them.
void RoomServer::Enter(Peer& p, Room& room) {
  p.inLobby = false;
  p.room = &room;
  // Numbers are not reused within a room, since views and log entries name players by them. The
  // first player gets 1 and, as master is still 0, becomes the master.
  p.actor = room.nextActor++;
  p.objects = 0;
  p.buffered = 0;
  p.bufferedBytes = 0;
  room.players[p.actor] = p.id;
  if (room.master == 0) room.master = p.actor;

  smsg::RoomJoined joined{room.name,    room.maxPlayers, room.open,
                          room.visible, room.properties, room.lobbyKeys,
                          p.actor,      room.master,     {}};
  for (const auto& [actor, peer] : room.players) {
    const Peer& other = peers_.at(peer);
    // The newcomer's own record is made with its user id; the others' only if the room publishes
    // them.
    joined.players.push_back(RecordOf(other, room.publishUserId || peer == p.id));
  }
  SendTo(p.id, joined);
  Broadcast(room, Encode(smsg::PlayerEntered{RecordOf(p, room.publishUserId)}), p.actor);
  // The live objects and buffered calls, in their original order.
  for (const LogEntry& e : room.log) SendFrame(p.id, e.frame);
}

// Without a room only the lobby flag changes. The leaver is sent none of the messages below:
// DestroyView excepts it, and it is out of room.players before PlayerLeft.
void RoomServer::Leave(Peer& p) {
  p.inLobby = false;
  if (!p.room) return;
  Room& room = *p.room;
  std::int32_t actor = p.actor;
  // Ids are collected first because DestroyView erases from room.views, which would break a loop
  // over it. Scene views, with owner 0, stay with the room.
  std::vector<std::int32_t> owned;
  for (const auto& [id, view] : room.views)
    if (view.owner == actor && view.owner != 0) owned.push_back(id);
  for (std::int32_t id : owned) DestroyView(room, id, actor);
  // The leaver's buffered calls go with it.
  std::erase_if(room.log, [&](const LogEntry& e) { return !e.instantiation && e.sender == actor; });
  room.players.erase(actor);
  p.room = nullptr;
  p.actor = 0;
  p.objects = 0;
  p.buffered = 0;
  p.bufferedBytes = 0;
  // Erasing the entry frees the Room, so `room` must not be touched afterwards.
  if (room.players.empty()) {
    rooms_.erase(room.name);
    return;
  }
  Broadcast(room, Encode(smsg::PlayerLeft{actor}));
  if (room.master == actor) {
    // players is ordered by actor and numbers only grow, so the player longest in the room takes
    // over: if 1 leaves 3 and 5 behind, 3 is the new master.
    room.master = room.players.begin()->first;
    Broadcast(room, Encode(smsg::MasterSwitched{room.master}));
  }
}

void RoomServer::Handle(Peer& p, cmsg::LeaveRoom&) {
  if (!p.room) {
    Refuse(p, ErrorCode::NotAllowed, "not in a room");
    return;
  }
  Leave(p);
  SendTo(p.id, smsg::RoomLeft{});
}

void RoomServer::Handle(Peer& p, cmsg::SetRoomProperties& m) {
  if (!p.room) return Refuse(p, ErrorCode::NotAllowed, "not in a room");
  if (p.room->master != p.actor)
    return Refuse(p, ErrorCode::NotMaster, "only the master changes the room");
  // Merged on a copy, so a refused change leaves the room as it was. Only the changes are
  // broadcast, not the whole table.
  Table merged = p.room->properties;
  merged.Merge(m.changes);
  // Bounded in total, not per message, so that a joiner's RoomJoined always fits a frame.
  if (merged.size() > limits::kMaxEntries ||
      RoomPropertiesBytes(merged, p.room->lobbyKeys) > limits::kMaxRoomPropertiesBytes)
    return Refuse(p, ErrorCode::QuotaExceeded, "room properties too large");
  p.room->properties = std::move(merged);
  Broadcast(*p.room, Encode(smsg::RoomPropertiesChanged{std::move(m.changes)}));
}

void RoomServer::Handle(Peer& p, cmsg::SetRoomFlags& m) {
  if (!p.room) return Refuse(p, ErrorCode::NotAllowed, "not in a room");
  if (p.room->master != p.actor)
    return Refuse(p, ErrorCode::NotMaster, "only the master changes the room");
  p.room->open = m.open;
  p.room->visible = m.visible;
  Broadcast(*p.room, Encode(smsg::RoomFlagsChanged{m.open, m.visible}));
}

// Allowed outside a room too: the table belongs to the peer, and Leave does not clear it.
void RoomServer::Handle(Peer& p, cmsg::SetPlayerProperties& m) {
  Table merged = p.properties;
  merged.Merge(m.changes);
  if (merged.size() > limits::kMaxEntries ||
      PlayerPropertiesBytes(merged) > limits::kMaxPlayerPropertiesBytes)
    return Refuse(p, ErrorCode::QuotaExceeded, "player properties too large");
  p.properties = std::move(merged);
  // Everyone in the room hears of it, the sender included.
  if (p.room)
    Broadcast(*p.room, Encode(smsg::PlayerPropertiesChanged{p.actor, std::move(m.changes)}));
}

}  // namespace platform::rooms
