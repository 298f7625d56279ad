// Networked objects, remote calls and streams on the client, with the same ownership rules the
// server applies.
#include <string>

#include "platform/app/Log.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/rooms/Rules.h"

namespace platform::rooms {

// Scene views belong to the current master, whether or not the object exists. For other views 0
// means unknown.
std::int32_t RoomClient::OwnerOf(std::int32_t viewId) const {
  if (!InRoom()) return 0;
  if (IsSceneView(viewId)) return master_;
  auto it = objects_.find(viewId);
  return it == objects_.end() ? 0 : it->second.owner;
}

// The pointer is valid until the object is destroyed, its owner leaves or the room is cleared.
const NetworkObject* RoomClient::Object(std::int32_t viewId) const {
  auto it = objects_.find(viewId);
  return InRoom() && it != objects_.end() ? &it->second : nullptr;
}

// The test against 0 matters because OwnerOf returns 0 for an unknown view, which an actor of 0
// would otherwise match.
bool RoomClient::SpeaksFor(std::int32_t actor, std::int32_t viewId) const {
  return actor != 0 && OwnerOf(viewId) == actor;
}

// Stores the object and returns its id without waiting for the server. No OnObjectCreated is
// raised here, so the caller sets up its own instance from the returned id.
std::int32_t RoomClient::Create(std::int32_t owner, const std::string& prefab, Vector3 position,
                                Quaternion rotation, std::uint8_t group, Array data) {
  const ServerLimits quota;
  int mine = 0;
  // Adds one for each object of this owner. The master is exempt from the per-guest quota but not
  // from the room's.
  for (const auto& [id, o] : objects_) mine += o.owner == owner;
  if (!Require(static_cast<int>(objects_.size()) < quota.maxObjectsPerRoom &&
                   (IsMaster() || mine < quota.maxObjectsPerGuest),
               "object quota reached"))
    return 0;
  if (!Require(prefab.size() <= limits::kMaxStringBytes && CheckArray(data) == WireError::None,
               "bad object data"))
    return 0;
  // Each actor numbers its views in its own range, so clients can pick ids without asking. Were
  // the range 1000, actor 3 would use 3001 to 3999 and scene objects 1 to 999. The lowest free id
  // wins: with 3001 and 3003 taken, the result is 3002. Offset 0 is skipped, which also keeps 0
  // free to mean failure.
  std::int32_t base = owner * kViewRange;
  std::int32_t id = 0;
  for (std::int32_t n = 1; n < kViewRange && id == 0; ++n)
    if (!objects_.count(base + n)) id = base + n;
  if (!Require(id != 0, "no free view id")) return 0;
  NetworkObject o{id, owner, prefab, position, rotation, group, std::move(data)};
  objects_[id] = o;
  Send(cmsg::Instantiate{
      ObjectRecord{o.viewId, o.owner, o.prefab, o.position, o.rotation, o.group, o.data}});
  return id;
}

std::int32_t RoomClient::CreateObject(const std::string& prefab, Vector3 position,
                                      Quaternion rotation, std::uint8_t group, Array data) {
  if (!Require(InRoom(), "instantiate outside a room")) return 0;
  return Create(local_.actor, prefab, position, rotation, group, std::move(data));
}

std::int32_t RoomClient::CreateSceneObject(const std::string& prefab, Vector3 position,
                                           Quaternion rotation, std::uint8_t group, Array data) {
  // Owner 0 puts the id in the scene range, so the object passes to the next master when this one
  // leaves.
  if (!Require(IsMaster(), "only the master creates scene objects")) return 0;
  return Create(0, prefab, position, rotation, group, std::move(data));
}

bool RoomClient::Destroy(std::int32_t viewId) {
  auto it = objects_.find(viewId);
  // The master may destroy scene objects too, since SpeaksFor resolves them to it.
  if (!Require(it != objects_.end() && SpeaksFor(local_.actor, viewId),
               "destroy an object this client does not own"))
    return false;
  // Removed before the server hears of it, and without OnObjectDestroyed here; a Destroyed message
  // for this view would find nothing and be ignored.
  objects_.erase(it);
  lastSequence_.erase(viewId);
  writers_.erase(viewId);
  Send(cmsg::Destroy{viewId});
  return true;
}

void RoomClient::HandleInstantiated(const ObjectRecord& r) {
  // A known view is left as it is, so a message about an object made here cannot replace it.
  if (!InRoom() || objects_.count(r.viewId)) return;
  bool scene = r.owner == 0;
  // A player's view must lie in that player's range, not at its offset 0, and the player must
  // already be listed. An object announced ahead of its owner is therefore dropped.
  bool inRange = scene ? IsSceneView(r.viewId)
                       : ViewActor(r.viewId) == r.owner && r.viewId % kViewRange != 0 &&
                             players_.count(r.owner);
  if (!inRange || !IsPlausiblePath(r.prefab)) {
    Log::Warning("rooms: dropped an object outside its owner's view range or with a bad path");
    return;
  }
  NetworkObject& o = objects_[r.viewId] =
      NetworkObject{r.viewId, r.owner, r.prefab, r.position, r.rotation, r.group, r.data};
  Emit([&](RoomCallbacks& c) { c.OnObjectCreated(o); });
}

// Checks the table, the arguments and then the ownership, and sends. It does not raise OnRpc
// itself.
bool RoomClient::Call(std::int32_t viewId, const std::string& name, CallTarget target, Array args) {
  if (!Require(InRoom(), "remote call outside a room")) return false;
  const RpcSpec* spec = catalogue_->Find(name);
  if (!Require(spec != nullptr, "remote call not in the table")) return false;
  if (!Require(
          CheckRpcArguments(*spec, args) == ErrorCode::None && CheckArray(args) == WireError::None,
          "remote call arguments do not match")) {
    return false;
  }
  if (!Require(SpeaksFor(local_.actor, viewId), "remote call on a view this client does not own"))
    return false;
  Send(cmsg::Rpc{viewId, name, target, std::move(args)});
  return true;
}

void RoomClient::HandleRpc(const smsg::Rpc& m) {
  if (!InRoom()) return;
  const RpcSpec* spec = catalogue_->Find(m.name);
  if (!spec) {
    // The name comes from the wire, so it is cleaned before it is logged.
    Log::Warning("rooms: dropped an unknown call \"" + CleanName(m.name) + "\"");
    return;
  }
  if (CheckRpcArguments(*spec, m.args) != ErrorCode::None) {
    Log::Warning("rooms: dropped \"" + spec->name + "\" with arguments that do not match");
    return;
  }
  // Also catches a call that arrives after its view was destroyed, as the owner is then 0.
  if (!SpeaksFor(m.sender, m.viewId)) {
    Log::Warning("rooms: dropped \"" + spec->name + "\" from a client that does not own the view");
    return;
  }
  RpcCall call{m.viewId, m.sender, spec->name, m.args};
  // Works on the copy in call, because it edits the arguments in place and the message is const.
  CleanNameEntries(*spec, call.args);
  Emit([&](RoomCallbacks& c) { c.OnRpc(call); });
}

void RoomClient::SetStreamWriter(std::int32_t viewId, std::function<Array()> write) {
  // Replacing a writer keeps its sequence. Starting again at 1 would make receivers discard the
  // records as stale.
  writers_[viewId].write = std::move(write);
}

void RoomClient::ClearStreamWriter(std::int32_t viewId) { writers_.erase(viewId); }

void RoomClient::SendStreams() {
  if (!InRoom() || writers_.empty()) return;
  double now = Now();
  // One timer serves all writers. At 15 per second a round is due after about 0.067 seconds, so
  // roughly every fourth frame at 60 frames per second.
  if (now - lastStreamSend_ < 1.0 / sendRate_) return;
  lastStreamSend_ = now;
  for (auto& [viewId, source] : writers_) {
    // A writer for a view owned elsewhere is skipped, not removed: one set on a scene view starts
    // sending when this client becomes master.
    if (!IsOwnedHere(viewId) || !source.write) continue;
    Array values = source.write();
    if (CheckStream(catalogue_->stream, values) != ErrorCode::None ||
        CheckArray(values) != WireError::None)
      continue;
    // Incremented just for records that are sent, so the first carries 1.
    Send(cmsg::Stream{viewId, ++source.sequence, std::move(values)}, Channel::Stream);
  }
}

void RoomClient::HandleStream(const smsg::Stream& m) {
  // Records for the client's own views are ignored, since it is their source.
  if (!InRoom() || !SpeaksFor(m.sender, m.viewId) || IsOwnedHere(m.viewId)) return;
  if (CheckStream(catalogue_->stream, m.values) != ErrorCode::None) return;
  // Inserts the sequence for a view's first record and otherwise finds the last one. After 7, a 9
  // is accepted and a late 8 or a second 9 is dropped; gaps do not matter.
  auto [it, first] = lastSequence_.try_emplace(m.viewId, m.sequence);
  // Streams travel unsequenced past the server: an older record than the last one is stale.
  if (!first && m.sequence <= it->second) return;
  it->second = m.sequence;
  Emit([&](RoomCallbacks& c) { c.OnStream(m.viewId, m.values); });
}

}  // namespace platform::rooms
