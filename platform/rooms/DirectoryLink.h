#pragma once
// The client's link when the settings name a room directory. It connects to the least-loaded room
// server the directory lists, and sends matchmaking where the rooms are: a random join to the
// servers holding a match (the oldest match first, then the server it is on), a new room to the
// least-loaded server. Moving to another server, it greets that server as the client did and hands
// the client that server's greeting (its new user id) with the answer; the client never sees a
// server that failed. A server that does not greet within a second is skipped for the next. With
// the directory unreadable it matches on the server it is on.
#include <functional>
#include <memory>
#include <string>

#include "platform/rooms/Link.h"

namespace platform::rooms {

using LinkOpener = std::function<std::unique_ptr<ClientLink>(const std::string& address)>;

// `directory` is Redis's "host:port"; `fallback` (may be empty) the server to use when the
// directory cannot be read or lists none. Null (and a log line) when there is nothing to reach.
std::unique_ptr<ClientLink> ConnectThroughDirectory(const std::string& directory,
                                                    const std::string& fallback,
                                                    LinkOpener open = {});

}  // namespace platform::rooms
