#pragma once
// The networked-object view of a scene object: its view id and owner, the remote calls made on it
// and its per-object stream, through the game's room client. A view placed in content has a fixed
// scene view id (1 to 99, the master's); an object created through NetworkObjects gets its id
// from the room. Calls arriving on the view go to the handler its components registered for that
// name; a call with no handler is logged and dropped.
#include <functional>
#include <map>
#include <string>

#include "platform/rooms/RoomCallbacks.h"
#include "platform/scene/Component.h"

namespace platform::rooms {

class NetworkView : public Behaviour {
  COMPONENT(NetworkView)

 public:
  std::int32_t viewId = 0;

  void Fields(FieldVisitor& v) override;

  // The owner's actor number (the master's for a scene view); 0 outside a room.
  std::int32_t ownerActor() const;
  // This client owns the view; offline (not in a room) every view counts as its own.
  bool ownedHere() const;

  // A call from the fixed table on this view; false when the client refuses to send it.
  bool Call(const std::string& name, CallTarget target, Array args = {});
  void OnCall(const std::string& name, std::function<void(const RpcCall&)> handler);
  // The owner's writer, called at the stream rate; the others' reader, called per record.
  void SetStreamWriter(std::function<Array()> write);
  void SetStreamReader(std::function<void(const Array&)> read);

  // Dispatch from the room (NetworkObjects).
  void Receive(const RpcCall& call);
  void ReceiveStream(const Array& values);
  // Puts the view in the registry under its id (content views do so on Awake).
  void Register(std::int32_t id);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::function<void(const RpcCall&)>, std::less<>> handlers_;
  std::function<void(const Array&)> reader_;
};

void RegisterRoomComponents();

}  // namespace platform::rooms
