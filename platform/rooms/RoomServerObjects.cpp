// Networked objects, remote calls and streams, with their ownership rules and quotas.
#include <algorithm>
#include <cmath>

#include "platform/rooms/RoomServer.h"
#include "platform/rooms/Rules.h"

namespace platform::rooms {

// Needs p.room set, and writes *why only when it returns false. A scene view is judged by
// mastership alone and need not exist in room.views, so a caller that needs an entry tests for it.
bool RoomServer::MayActFor(const Peer& p, std::int32_t viewId, ErrorCode* why) {
  Room& room = *p.room;
  if (IsSceneView(viewId)) {
    if (room.master == p.actor) return true;
    *why = ErrorCode::NotMaster;
    return false;
  }
  auto it = room.views.find(viewId);
  if (it == room.views.end()) {
    *why = ErrorCode::BadView;
    return false;
  }
  if (it->second.owner != p.actor) {
    *why = ErrorCode::NotOwner;
    return false;
  }
  return true;
}

// The refusals all come before the first change to the room, so a refused request leaves no view,
// count or log entry behind.
void RoomServer::Handle(Peer& p, cmsg::Instantiate& m) {
  if (!p.room) return Refuse(p, ErrorCode::NotAllowed, "not in a room");
  Room& room = *p.room;
  ObjectRecord& o = m.object;
  bool scene = o.owner == 0;
  bool master = room.master == p.actor;
  // Owner 0 asks for a scene object, which takes the master and a scene id. With another owner it
  // must be the sender itself, and the id must map to its actor and not be a multiple of
  // kViewRange.
  if (scene ? !(master && IsSceneView(o.viewId))
            : !(o.owner == p.actor && ViewActor(o.viewId) == p.actor && o.viewId % kViewRange != 0))
    return Refuse(p, ErrorCode::BadView, "view id outside the sender's range");
  if (room.views.count(o.viewId)) return Refuse(p, ErrorCode::BadView, "view id in use");
  if (room.objects >= config_.limits.maxObjectsPerRoom ||
      (!master && p.objects >= config_.limits.maxObjectsPerGuest))
    return Refuse(p, ErrorCode::QuotaExceeded, "object quota reached");
  if (!IsPlausiblePath(o.prefab)) return Refuse(p, ErrorCode::BadArguments, "bad resource path");
  // Borrows the stream rules for the pose: the copied schema keeps the world bound while its
  // fields become position and rotation, so NaN, a point too far out or an all-zero rotation is
  // refused.
  StreamSchema bounds = config_.catalogue->stream;
  bounds.fields = {StreamRole::Position, StreamRole::Rotation};
  if (CheckStream(bounds, {Value(o.position), Value(o.rotation)}) != ErrorCode::None)
    return Refuse(p, ErrorCode::BadArguments, "pose outside the world");

  View& view = room.views[o.viewId];
  view.owner = o.owner;
  view.instantiated = true;
  ++room.objects;
  // Scene objects count against the room only; DestroyView mirrors this by leaving the players'
  // counts alone when the owner is 0.
  if (!scene) ++p.objects;
  Bytes frame = Encode(smsg::Instantiated{std::move(o)});
  room.log.push_back({m.object.viewId, p.actor, true, frame});
  // The creator made its copy when it asked.
  Broadcast(room, frame, p.actor);
}

// Gives back what Instantiate and buffered calls counted for the view; an unknown id changes
// nothing. The owner must still be in room.players for its count to fall, so Leave calls this
// before it removes the leaver.
void RoomServer::DestroyView(Room& room, std::int32_t viewId, std::int32_t exceptActor) {
  auto it = room.views.find(viewId);
  if (it == room.views.end()) return;
  std::int32_t owner = it->second.owner;
  if (it->second.instantiated) {
    --room.objects;
    if (owner != 0) {
      auto pl = room.players.find(owner);
      if (pl != room.players.end()) --peers_.at(pl->second).objects;
    }
  }
  room.views.erase(it);
  // Buffered calls on the view die with it; their senders get the room back in their quota.
  for (const LogEntry& e : room.log) {
    // Quotas are settled before the entries are erased, since the frame sizes are read from them.
    if (e.instantiation || e.viewId != viewId) continue;
    auto pl = room.players.find(e.sender);
    if (pl == room.players.end()) continue;
    Peer& sender = peers_.at(pl->second);
    --sender.buffered;
    sender.bufferedBytes -= e.frame.size();
  }
  std::erase_if(room.log, [&](const LogEntry& e) { return e.viewId == viewId; });
  Broadcast(room, Encode(smsg::Destroyed{viewId}), exceptActor);
}

void RoomServer::Handle(Peer& p, cmsg::Destroy& m) {
  if (!p.room) return Refuse(p, ErrorCode::NotAllowed, "not in a room");
  ErrorCode why = ErrorCode::None;
  if (!MayActFor(p, m.viewId, &why)) return Refuse(p, why, "not the view's owner");
  // MayActFor passes the master for a scene id without looking it up, so existence is tested here.
  if (!p.room->views.count(m.viewId)) return Refuse(p, ErrorCode::BadView, "no such view");
  // The sender removed its copy when it asked.
  DestroyView(*p.room, m.viewId, p.actor);
}

void RoomServer::Handle(Peer& p, cmsg::Rpc& m) {
  if (!p.room) return Refuse(p, ErrorCode::NotAllowed, "not in a room");
  Room& room = *p.room;
  const RpcSpec* spec = config_.catalogue->Find(m.name);
  if (!spec) return Refuse(p, ErrorCode::UnknownCall, "unknown call");
  if (CheckRpcArguments(*spec, m.args) != ErrorCode::None)
    return Refuse(p, ErrorCode::BadArguments, "arguments do not match the call");
  ErrorCode why = ErrorCode::None;
  if (!MayActFor(p, m.viewId, &why))
    return Refuse(p, why, "call on a view the sender does not own");
  // For a scene view this may create the entry, with owner 0 and instantiated false; other views
  // were found by MayActFor.
  View& view = room.views[m.viewId];
  if (spec->oncePerView) {
    if (std::find(view.onceCalls.begin(), view.onceCalls.end(), spec->name) != view.onceCalls.end())
      return Refuse(p, ErrorCode::OncePerView, "already registered");
  }
  CleanNameEntries(*spec, m.args);
  bool buffered = m.target == CallTarget::BufferedAll || m.target == CallTarget::BufferedOthers;
  bool others = m.target == CallTarget::Others || m.target == CallTarget::BufferedOthers;
  // Encoded once, after the names are cleaned, so live recipients and late joiners get the same
  // bytes.
  Bytes frame = Encode(smsg::Rpc{m.viewId, p.actor, spec->name, std::move(m.args)});
  // The relayed call carries its sender too, so a call that just fit may not any more.
  if (frame.size() > limits::kMaxFrameBytes)
    return Refuse(p, ErrorCode::QuotaExceeded, "call too large");
  // Both limits cover what the sender has in this room's log: with the default 65536 bytes and
  // 65000 held, a frame of 536 bytes still fits and one of 537 is refused.
  if (buffered) {
    const ServerLimits& lim = config_.limits;
    if (p.buffered >= lim.maxBufferedPerSender ||
        p.bufferedBytes + frame.size() > lim.maxBufferedBytesPerSender)
      return Refuse(p, ErrorCode::QuotaExceeded, "buffer full");
    ++p.buffered;
    p.bufferedBytes += frame.size();
    room.log.push_back({m.viewId, p.actor, false, frame});
  }
  // Recorded after the last refusal, so a call turned down for its size or quota does not use up
  // its one chance.
  if (spec->oncePerView) view.onceCalls.push_back(spec->name);
  Broadcast(room, frame, others ? p.actor : 0);
}

void RoomServer::Handle(Peer& p, cmsg::Stream& m) {
  if (!p.room) return;  // a stream in flight when its room was left
  Room& room = *p.room;
  // Streams travel apart from room traffic, so one may overtake its object's creation (or follow
  // its destruction): dropped, not held against the sender.
  if (!IsSceneView(m.viewId) && !room.views.count(m.viewId)) {
    ++stats_.streamsDropped;
    return;
  }
  ErrorCode why = ErrorCode::None;
  if (!MayActFor(p, m.viewId, &why))
    return Refuse(p, why, "stream for a view the sender does not own");
  if (CheckStream(config_.catalogue->stream, m.values) != ErrorCode::None)
    return Refuse(p, ErrorCode::BadStream, "stream values out of bounds");
  View& view = room.views[m.viewId];
  // Only a higher sequence passes: after 7, another 7 or a late 6 is dropped and 8 goes out. The
  // streamed flag lets a first sequence of 0 through.
  if (view.streamed && m.sequence <= view.lastSequence) {
    ++stats_.streamsDropped;
    return;
  }
  view.streamed = true;
  view.lastSequence = m.sequence;
  Broadcast(room, Encode(smsg::Stream{m.viewId, p.actor, m.sequence, std::move(m.values)}), p.actor,
            Channel::Stream);
}

}  // namespace platform::rooms
