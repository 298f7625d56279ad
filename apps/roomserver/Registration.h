#pragma once
// The room server's entry in the directory, refreshed about every second from the serving loop.
#include <memory>
#include <string>

#include "platform/rooms/DirectoryRegistrar.h"
#include "platform/rooms/RoomServer.h"

namespace roomserver {

class Registration {
 public:
  // Null when `directory` is empty; `address` is what clients connect to.
  static std::unique_ptr<Registration> Start(const std::string& directory, std::string address,
                                             int maxPeers);
  // Hands the registrar a fresh entry when a second has passed since the last.
  void Tick(const platform::rooms::RoomServer& server, double now);

 private:
  Registration(const std::string& host, std::uint16_t port, std::string address, int maxPeers);

  platform::rooms::DirectoryRegistrar registrar_;
  std::string address_;
  int maxPeers_;
  double next_ = 0;
};

}  // namespace roomserver
