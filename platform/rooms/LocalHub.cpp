/*
 * Runs a room server inside the process and gives each client a link that calls it directly. A
 * client's Send runs the server's handler before returning, while the server's frames wait in the
 * client's inbox until Poll. Each inbox is shared by the link and the hub's core, but links hold
 * the core only weakly, so they can outlive the hub.
 */
#include "platform/rooms/LocalHub.h"

#include <unordered_map>

namespace platform::rooms {

namespace {
struct Endpoint {
  std::vector<Incoming> inbox;
  bool closed = false;
  DisconnectCause cause = DisconnectCause::None;
};
}  // namespace

struct LocalHub::Core : ServerOutput {
  explicit Core(ServerConfig config) : server(*this, std::move(config)) {}
  void Send(PeerId peer, Channel channel, const Bytes& frame) override {
    auto it = endpoints.find(peer);
    if (it != endpoints.end()) it->second->inbox.push_back({channel, frame});
  }
  void Drop(PeerId peer, DisconnectCause cause) override {
    auto it = endpoints.find(peer);
    if (it == endpoints.end()) return;
    it->second->closed = true;
    it->second->cause = cause;
    // The link still holds the endpoint, so frames queued before the drop, and its cause, can
    // still be read.
    endpoints.erase(it);
  }

  // Declared before server, so it exists when the server is built and outlives it on destruction.
  std::unordered_map<PeerId, std::shared_ptr<Endpoint>> endpoints;
  RoomServer server;
  PeerId next = 1;
};

namespace {

class LocalLink : public ClientLink {
 public:
  LocalLink(std::weak_ptr<LocalHub::Core> core, PeerId peer, std::shared_ptr<Endpoint> endpoint)
      : core_(std::move(core)), peer_(peer), endpoint_(std::move(endpoint)) {}
  ~LocalLink() override { Close(); }

  void Send(Channel channel, const Bytes& frame) override {
    auto core = core_.lock();
    if (!core || endpoint_->closed) return;
    core->server.OnReceive(peer_, channel, frame);
  }
  void Poll(std::vector<Incoming>& out) override {
    auto core = core_.lock();
    // A hub that is gone is noticed here, so state() can still say Open until the next Poll.
    // Frames already in the inbox are delivered all the same.
    if (!core && !endpoint_->closed) {
      endpoint_->closed = true;
      endpoint_->cause = DisconnectCause::ServerShutdown;
    }
    // The in-process server has no loop of its own: its clients' polls keep its clock rules.
    if (core) core->server.Tick();
    for (Incoming& in : endpoint_->inbox) out.push_back(std::move(in));
    endpoint_->inbox.clear();
  }
  LinkState state() const override {
    return endpoint_->closed ? LinkState::Closed : LinkState::Open;
  }
  DisconnectCause cause() const override { return endpoint_->cause; }
  void Close() override {
    if (endpoint_->closed) return;
    endpoint_->closed = true;
    endpoint_->cause = DisconnectCause::ClientRequest;
    if (auto core = core_.lock()) {
      // Erased before the server is told, so frames it sends this peer while handling the
      // disconnect are discarded.
      core->endpoints.erase(peer_);
      core->server.OnDisconnect(peer_);
    }
  }

 private:
  std::weak_ptr<LocalHub::Core> core_;
  PeerId peer_;
  std::shared_ptr<Endpoint> endpoint_;
};

}  // namespace

LocalHub::LocalHub(ServerConfig config) : core_(std::make_shared<Core>(std::move(config))) {}
LocalHub::~LocalHub() = default;

RoomServer& LocalHub::server() { return core_->server; }

std::unique_ptr<ClientLink> LocalHub::Connect() {
  PeerId peer = core_->next++;
  auto endpoint = std::make_shared<Endpoint>();
  if (!core_->server.OnConnect(peer)) {
    // A refused client gets a link that is already closed with ServerFull, not null, and is not
    // entered in endpoints.
    endpoint->closed = true;
    endpoint->cause = DisconnectCause::ServerFull;
  } else {
    core_->endpoints[peer] = endpoint;
  }
  return std::make_unique<LocalLink>(core_, peer, endpoint);
}

}  // namespace platform::rooms
