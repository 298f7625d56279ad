/*
 * Ties a scene component to its id in the room. Registration puts the view in the NetworkObjects
 * map, through which incoming calls and stream records reach its handlers; outgoing calls and
 * ownership questions go to the bound client. An id of 0 means not registered.
 */
#include "platform/rooms/NetworkView.h"

#include "platform/app/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/rooms/NetworkObjects.h"
#include "platform/scene/FieldVisitor.h"

namespace platform::rooms {

void NetworkView::Fields(FieldVisitor& v) { Field(v, "viewId", viewId); }

void NetworkView::Awake() {
  if (viewId != 0) Register(viewId);
}

void NetworkView::OnDestroy() {
  if (viewId != 0) NetworkObjects::detail::Remove(viewId, *this);
}

void NetworkView::Register(std::int32_t id) {
  // Gives up the old id first, otherwise the map would keep leading to this view under both.
  if (viewId != 0 && viewId != id) NetworkObjects::detail::Remove(viewId, *this);
  viewId = id;
  NetworkObjects::detail::Add(id, *this);
}

std::int32_t NetworkView::ownerActor() const {
  RoomClient* c = NetworkObjects::detail::BoundClient();
  return c ? c->OwnerOf(viewId) : 0;
}

bool NetworkView::ownedHere() const {
  RoomClient* c = NetworkObjects::detail::BoundClient();
  // With no client or no room the answer is true, although ownerActor gives 0 when no client is
  // bound.
  return !c || !c->InRoom() || c->IsOwnedHere(viewId);
}

bool NetworkView::Call(const std::string& name, CallTarget target, Array args) {
  RoomClient* c = NetworkObjects::detail::BoundClient();
  return c && c->Call(viewId, name, target, std::move(args));
}

void NetworkView::OnCall(const std::string& name, std::function<void(const RpcCall&)> handler) {
  handlers_[name] = std::move(handler);
}

// The writer is handed to the client under the current id and not kept here. Set it after the view
// has its id and a client is bound; without a client it is dropped.
void NetworkView::SetStreamWriter(std::function<Array()> write) {
  if (RoomClient* c = NetworkObjects::detail::BoundClient())
    c->SetStreamWriter(viewId, std::move(write));
}

void NetworkView::SetStreamReader(std::function<void(const Array&)> read) {
  // Kept in the view itself, so unlike the writer it can be set before a client is bound.
  reader_ = std::move(read);
}

void NetworkView::Receive(const RpcCall& call) {
  auto it = handlers_.find(call.name);
  if (it == handlers_.end()) {
    Log::Debug("rooms: no handler for \"" + call.name + "\" on " + gameObject().name());
    return;
  }
  it->second(call);
}

void NetworkView::ReceiveStream(const Array& values) {
  if (reader_) reader_(values);
}

void RegisterRoomComponents() { REGISTER_COMPONENT(NetworkView); }

}  // namespace platform::rooms
