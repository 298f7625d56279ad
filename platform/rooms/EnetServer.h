#pragma once
// A room server on an ENet socket. One thread calls Service in a loop; nothing else touches it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/rooms/RoomServer.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform::rooms {

class EnetServer : public ServerOutput {
 public:
  // Listens on host:port (port 0 takes a free one); null (and a log line) when it cannot.
  static std::unique_ptr<EnetServer> Listen(const std::string& host, std::uint16_t port,
                                            ServerConfig config = {}, int maxPeers = 4000);
  ~EnetServer() override;

  std::uint16_t port() const { return port_; }
  // Handles what arrives for up to `timeoutMs` (0: only what is waiting), runs the server's timed
  // rules, then sends.
  void Service(int timeoutMs);
  RoomServer& server() { return server_; }
  // Frames received so far, as of the last Service; safe to read from another thread.
  std::uint64_t framesInSoFar() const { return framesIn_.load(std::memory_order_relaxed); }

  void Send(PeerId peer, Channel channel, const Bytes& frame) override;
  void SendToMany(std::span<const PeerId> peers, Channel channel, const Bytes& frame) override;
  void Drop(PeerId peer, DisconnectCause cause) override;

 private:
  EnetServer(_ENetHost* host, ServerConfig config);
  void Handle(void* event);

  void Forget(PeerId id);

  struct Connection {
    _ENetPeer* peer = nullptr;
    std::uint32_t address = 0;
  };

  _ENetHost* host_;
  RoomServer server_;
  std::uint16_t port_ = 0;
  std::unordered_map<PeerId, Connection> peers_;
  std::unordered_map<std::uint32_t, int> perAddress_;
  PeerId next_ = 1;
  std::atomic<std::uint64_t> framesIn_{0};
};

}  // namespace platform::rooms
