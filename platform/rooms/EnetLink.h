#pragma once
// The room protocol over ENet: channel 0 reliable and ordered for room traffic, channel 1
// unreliable and sequenced for streams.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/rooms/Link.h"

namespace platform::rooms {

struct EnetAddress {
  std::string host;
  std::uint16_t port = 0;
};
// "host:port"; nullopt for anything else.
std::optional<EnetAddress> ParseAddress(const std::string& text);

// A link to a server at "host:port"; null (and a log line) when the address is bad or ENet
// cannot start.
std::unique_ptr<ClientLink> ConnectEnet(const std::string& address);

}  // namespace platform::rooms
