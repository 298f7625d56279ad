#pragma once
// Scene objects for the room's networked objects. Creating one instantiates its template here
// and announces it; the copies on other clients are made from the announcement, a late joiner's
// included. Leaving the room, or the owner leaving, destroys the copies.
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/GameObject.h"

namespace platform::rooms::NetworkObjects {

// The template at `path` as an object of this client (the master's, for a scene object), with a
// NetworkView holding its new id. Null (and a log line) when the template is missing or the room
// refuses the object.
Ref<GameObject> Create(const std::string& path, Vector3 position, Quaternion rotation);
Ref<GameObject> CreateSceneObject(const std::string& path, Vector3 position, Quaternion rotation);
// The view registered under `viewId`, or null.
Ref<NetworkView> Find(std::int32_t viewId);

// Binds `client`'s room events to scene objects (the game's client is bound by RoomService).
void Bind(RoomClient& client);
void Unbind(RoomClient& client);

namespace detail {
void Add(std::int32_t viewId, NetworkView& view);
void Remove(std::int32_t viewId, const NetworkView& view);
RoomClient* BoundClient();
}  // namespace detail

}  // namespace platform::rooms::NetworkObjects
