#pragma once
// A client's connection to a room server, whatever carries it (in-process or ENet).
#include <vector>

#include "platform/rooms/Messages.h"

namespace platform::rooms {

struct Incoming {
  Channel channel = Channel::Reliable;
  Bytes frame;
};

enum class LinkState { Connecting, Open, Closed };

class ClientLink {
 public:
  virtual ~ClientLink() = default;
  // Frames sent while connecting wait until the link opens.
  virtual void Send(Channel channel, const Bytes& frame) = 0;
  // Moves the frames that arrived into `out` and advances the connection.
  virtual void Poll(std::vector<Incoming>& out) = 0;
  virtual LinkState state() const = 0;
  // Why the link closed (valid once Closed).
  virtual DisconnectCause cause() const = 0;
  virtual void Close() = 0;
  // Puts what was sent on the wire now (a network link batches until then).
  virtual void Flush() {}
};

}  // namespace platform::rooms
