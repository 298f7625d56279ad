#pragma once
// What the room client tells the game. Every callback runs on the main thread, from the client's
// Service (the frame pump calls it once per frame for the game's client).
#include <string>

#include "platform/rooms/Messages.h"

namespace platform::rooms {

struct RoomPlayer {
  std::int32_t actor = 0;
  std::string userId;  // empty for others when the room does not publish user ids
  std::string nickname;
  Table properties;
  bool isLocal = false;
};

struct NetworkObject {
  std::int32_t viewId = 0;
  std::int32_t owner = 0;  // actor; 0 for a scene object
  std::string prefab;
  Vector3 position;
  Quaternion rotation;
  std::uint8_t group = 0;
  Array data;
};

struct RpcCall {
  std::int32_t viewId = 0;
  std::int32_t sender = 0;
  std::string name;
  Array args;
};

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnDisconnected(DisconnectCause cause) {}
  virtual void OnLobbyJoined() {}
  virtual void OnLobbyLeft() {}
  virtual void OnRoomJoined() {}
  virtual void OnRoomLeft() {}
  virtual void OnRandomJoinFailed(ErrorCode code, const std::string& message) {}
  virtual void OnRoomCreationFailed(ErrorCode code, const std::string& message) {}
  virtual void OnPlayerEntered(const RoomPlayer& player) {}
  virtual void OnPlayerLeft(const RoomPlayer& player) {}
  virtual void OnPlayerPropertiesChanged(const RoomPlayer& player, const Table& changes) {}
  virtual void OnRoomPropertiesChanged(const Table& changes) {}
  virtual void OnMasterChanged(const RoomPlayer& newMaster) {}
  // Another client's object appeared in the room (also the live ones on joining).
  virtual void OnObjectCreated(const NetworkObject& object) {}
  virtual void OnObjectDestroyed(std::int32_t viewId) {}
  // A call from the fixed table whose sender may make it; anything else never gets here.
  virtual void OnRpc(const RpcCall& call) {}
  virtual void OnStream(std::int32_t viewId, const Array& values) {}
  // The server refused a request of this client.
  virtual void OnRefused(ErrorCode code, const std::string& message) {}
};

}  // namespace platform::rooms
