#pragma once
// A room server in this process, and links to it: the default for the game and the tests. A frame
// sent by a client is handled at once; what the server sends waits in the client's inbox until
// the client next polls, as it would on a network.
#include <memory>

#include "platform/rooms/Link.h"
#include "platform/rooms/RoomServer.h"

namespace platform::rooms {

class LocalHub {
 public:
  explicit LocalHub(ServerConfig config = {});
  ~LocalHub();

  std::unique_ptr<ClientLink> Connect();
  RoomServer& server();

  struct Core;  // the server and its endpoints; links keep a weak hold on it

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace platform::rooms
