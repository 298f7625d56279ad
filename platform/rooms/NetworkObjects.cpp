/*
 * Keeps scene objects in step with the objects of one bound room client. A local creation gets its
 * id from the client and then builds the copy, while a remote one arrives as a callback and builds
 * the copy from the announced data. Both end in Attach, which registers the view in a shared map
 * by id; calls and stream records are routed through that map. A destroyed view leaves the map
 * through detail::Remove, which also tells the room if the object is owned here.
 */
#include "platform/rooms/NetworkObjects.h"

#include <map>
#include <vector>

#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace platform::rooms::NetworkObjects {

namespace {

// Room events turned into scene objects and dispatched to their views.
struct SceneBinding : RoomCallbacks {
  // When the template cannot be loaded no copy is made, and later calls for that id end in the
  // debug line of OnRpc.
  void OnObjectCreated(const NetworkObject& o) override {
    Ref<GameObject> copy = Make(o.prefab, o.position, o.rotation);
    if (copy) Attach(*copy, o.viewId);
  }
  void OnObjectDestroyed(std::int32_t viewId) override {
    if (Ref<NetworkView> view = Find(viewId)) World::Destroy(&view->gameObject());
  }
  void OnRpc(const RpcCall& call) override {
    if (Ref<NetworkView> view = Find(call.viewId))
      view->Receive(call);
    else
      Log::Debug("rooms: \"" + call.name + "\" for a view with no object here");
  }
  void OnStream(std::int32_t viewId, const Array& values) override {
    if (Ref<NetworkView> view = Find(viewId)) view->ReceiveStream(values);
  }
  void OnRoomLeft() override { DestroyRoomObjects(); }
  void OnDisconnected(DisconnectCause) override { DestroyRoomObjects(); }

  static void DestroyRoomObjects();
  static Ref<GameObject> Make(const std::string& path, Vector3 position, Quaternion rotation);
  static void Attach(GameObject& object, std::int32_t viewId);
};

struct State {
  std::map<std::int32_t, Ref<NetworkView>> views;
  RoomClient* client = nullptr;
  SceneBinding binding;
};

// Built on first use, so views and clients can reach it whatever the order of static
// initialization.
State& S() {
  static State s;
  return s;
}

void SceneBinding::DestroyRoomObjects() {
  // Collected first because destroying an object can run its view's OnDestroy, which erases from
  // the map being walked. Views with ids 1 to 99 stay.
  std::vector<Ref<NetworkView>> gone;
  for (const auto& [id, view] : S().views)
    if (!IsSceneView(id) && view) gone.push_back(view);
  for (const Ref<NetworkView>& view : gone) World::Destroy(&view->gameObject());
}

Ref<GameObject> SceneBinding::Make(const std::string& path, Vector3 position, Quaternion rotation) {
  Ref<GameObject> original = Resources::Load<GameObject>(path);
  if (!original) return {};
  return Resources::Instantiate(original, position, rotation);
}

void SceneBinding::Attach(GameObject& object, std::int32_t viewId) {
  // A view already on the template is reused, and Register replaces the id it carried.
  Ref<NetworkView> view = object.GetComponent<NetworkView>();
  if (!view) view = object.AddComponent<NetworkView>();
  view->Register(viewId);
}

Ref<GameObject> CreateAs(bool scene, const std::string& path, Vector3 position,
                         Quaternion rotation) {
  RoomClient* c = S().client;
  if (!c || !c->InRoom()) {
    Log::Warning("rooms: a networked object outside a room");
    return {};
  }
  // Checked before the room is asked, so an object whose template is missing here is never
  // announced to others.
  if (!Resources::Load<GameObject>(path)) return {};
  std::int32_t id = scene ? c->CreateSceneObject(path, position, rotation)
                          : c->CreateObject(path, position, rotation);
  // An id of 0 means the client refused the object.
  if (id == 0) return {};
  Ref<GameObject> copy = SceneBinding::Make(path, position, rotation);
  if (copy) SceneBinding::Attach(*copy, id);
  return copy;
}

}  // namespace

Ref<GameObject> Create(const std::string& path, Vector3 position, Quaternion rotation) {
  return CreateAs(false, path, position, rotation);
}

Ref<GameObject> CreateSceneObject(const std::string& path, Vector3 position, Quaternion rotation) {
  return CreateAs(true, path, position, rotation);
}

Ref<NetworkView> Find(std::int32_t viewId) {
  auto it = S().views.find(viewId);
  return it == S().views.end() ? Ref<NetworkView>() : it->second;
}

// One client is bound at a time. Removing the callbacks first also keeps a second Bind of the same
// client from adding them twice. Only a pointer is kept, so call Unbind before the client is
// destroyed.
void Bind(RoomClient& client) {
  if (S().client) S().client->RemoveCallbacks(&S().binding);
  S().client = &client;
  client.AddCallbacks(&S().binding);
}

void Unbind(RoomClient& client) {
  // After Bind(a) and Bind(b), a late Unbind(a) must not detach b.
  if (S().client != &client) return;
  client.RemoveCallbacks(&S().binding);
  S().client = nullptr;
}

namespace detail {

// A later view with the same id takes over the entry.
void Add(std::int32_t viewId, NetworkView& view) { S().views[viewId] = Ref<NetworkView>(&view); }

void Remove(std::int32_t viewId, const NetworkView& view) {
  auto it = S().views.find(viewId);
  // If view B took over id 101 from view A, the destruction of A must not erase B's entry.
  if (it == S().views.end() || (it->second && it->second.get() != &view)) return;
  S().views.erase(it);
  // Destroying one's own object here removes it from the room too.
  RoomClient* c = S().client;
  // The entry is already erased, so an OnObjectDestroyed that results from this call finds no view
  // to destroy again.
  if (c && c->Object(viewId) && c->IsOwnedHere(viewId)) c->Destroy(viewId);
}

RoomClient* BoundClient() { return S().client; }

}  // namespace detail

}  // namespace platform::rooms::NetworkObjects
