/*
 * Connects ENet's peers to a RoomServer that knows them only by numeric id. Service takes events
 * from the socket and Handle turns them into OnConnect, OnReceive and OnDisconnect calls; the room
 * server answers through Send, SendToMany and Drop, which look the id up in peers_. Each accepted
 * peer also carries its id in ENet's data pointer, where null marks a peer the room server does
 * not know or no longer knows. Admission is limited both by the room server and by a count of
 * connections per address.
 */
#include "platform/rooms/EnetServer.h"

#include <enet/enet.h>

#include <cstdint>

#include "platform/app/Log.h"
#include "platform/rooms/EnetSetup.h"

namespace platform::rooms {

namespace {
// Bytes a peer may have waiting in ENet before ENet itself drops it.
constexpr std::size_t kMaxWaitingBytes = 256 * 1024;

PeerId IdOf(ENetPeer* peer) {
  // Ids start at 1, so a null data pointer reads as 0, meaning no accepted peer.
  return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}
}  // namespace

std::unique_ptr<EnetServer> EnetServer::Listen(const std::string& host, std::uint16_t port,
                                               ServerConfig config, int maxPeers) {
  if (!EnetReady()) return nullptr;
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) {
    Log::Error("rooms: the server's bind address does not resolve");
    return nullptr;
  }
  address.port = port;
  // A value outside ENet's range, 0 included, becomes the protocol's maximum and is not an error.
  if (maxPeers < 1 || maxPeers > ENET_PROTOCOL_MAXIMUM_PEER_ID)
    maxPeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;
  ENetHost* h = enet_host_create(&address, static_cast<std::size_t>(maxPeers), kChannelCount, 0, 0);
  if (!h) {
    Log::Error("rooms: could not listen on port " + std::to_string(port));
    return nullptr;
  }
  h->maximumPacketSize = limits::kMaxFrameBytes;
  h->maximumWaitingData = kMaxWaitingBytes;
  std::unique_ptr<EnetServer> server(new EnetServer(h, std::move(config)));
  ENetAddress bound{};
  // With port 0 the system picks the port, so the real one is read back from the socket.
  if (enet_socket_get_address(h->socket, &bound) == 0) server->port_ = bound.port;
  return server;
}

EnetServer::EnetServer(_ENetHost* host, ServerConfig config)
    : host_(host), server_(*this, std::move(config)) {}

EnetServer::~EnetServer() {
  for (auto& [id, c] : peers_) {
    // Peers are told ServerShutdown directly, without OnDisconnect calls to the room server. The
    // host must be destroyed last because it owns the peers.
    c.peer->data = nullptr;
    enet_peer_disconnect_now(c.peer, static_cast<enet_uint32>(DisconnectCause::ServerShutdown));
  }
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

void EnetServer::Handle(void* e) {
  ENetEvent& event = *static_cast<ENetEvent*>(e);
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      std::uint32_t address = event.peer->address.host;
      auto held = perAddress_.find(address);
      // With a limit of 4, the fifth connection from an address finds 4 held and is refused. It is
      // not counted, and its data stays null, so its later events are ignored.
      if (held != perAddress_.end() && held->second >= server_.limits().maxPeersPerAddress) {
        enet_peer_disconnect(event.peer, static_cast<enet_uint32>(DisconnectCause::AddressLimit));
        break;
      }
      PeerId id = next_++;
      // The peer is recorded only once the room server accepts it, so a refusal leaves nothing to
      // undo in peers_ or perAddress_.
      if (!server_.OnConnect(id)) {
        enet_peer_disconnect(event.peer, static_cast<enet_uint32>(DisconnectCause::ServerFull));
        break;
      }
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      peers_[id] = {event.peer, address};
      ++perAddress_[address];
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
      PeerId id = IdOf(event.peer);
      // A dropped peer's frames still in flight are ignored.
      if (id != 0 && event.channelID < kChannelCount)
        server_.OnReceive(
            id, static_cast<Channel>(event.channelID),
            std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
      enet_packet_destroy(event.packet);
      break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
      PeerId id = IdOf(event.peer);
      // ENet reuses peer slots, so an id left here could be taken for that of the next connection
      // in the slot.
      event.peer->data = nullptr;
      if (id != 0 && peers_.count(id)) {
        // Forgetting comes first, so anything the room server sends to this id while handling the
        // disconnect is discarded.
        Forget(id);
        server_.OnDisconnect(id);
      }
      break;
    }
    case ENET_EVENT_TYPE_NONE:
      break;
  }
}

void EnetServer::Service(int timeoutMs) {
  ENetEvent event;
  // Only this call may wait, for up to timeoutMs; the loop then takes events already queued
  // without reading the socket again. Tick follows the events and the flush comes last, so replies
  // and timed messages leave in the same call.
  int got = enet_host_service(host_, &event, static_cast<enet_uint32>(timeoutMs));
  while (got > 0) {
    Handle(&event);
    got = enet_host_check_events(host_, &event);
  }
  server_.Tick();
  enet_host_flush(host_);
  // Relaxed order is enough, since the counter publishes no other data.
  framesIn_.store(server_.stats().framesIn, std::memory_order_relaxed);
}

void EnetServer::Send(PeerId peer, Channel channel, const Bytes& frame) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), flags);
  if (packet && enet_peer_send(it->second.peer, static_cast<enet_uint8>(channel), packet) == 0)
    return;
  if (packet) enet_packet_destroy(packet);
  // Reached when the packet could not be created or queued; an unknown id returned earlier and is
  // not reported as a failure.
  server_.OnSendFailed(peer);
}

void EnetServer::SendToMany(std::span<const PeerId> peers, Channel channel, const Bytes& frame) {
  enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), flags);
  // ENet counts the peers a packet is queued for and frees it after the last has sent it.
  for (PeerId peer : peers) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) continue;
    if (!packet || enet_peer_send(it->second.peer, static_cast<enet_uint8>(channel), packet) != 0)
      server_.OnSendFailed(peer);
  }
  // A count of 0 means no peer queued the packet, so ENet will not free it. If even one did,
  // destroying it here would free data still to be sent.
  if (packet && packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetServer::Drop(PeerId peer, DisconnectCause cause) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  ENetPeer* p = it->second.peer;
  // Clearing the id makes Handle ignore frames still arriving and the later disconnect event, so a
  // drop does not come back to the room server as OnDisconnect.
  p->data = nullptr;
  enet_peer_disconnect(p, static_cast<enet_uint32>(cause));
  Forget(peer);
}

void EnetServer::Forget(PeerId id) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  auto count = perAddress_.find(it->second.address);
  // The address entry goes with its last connection, so the map holds only addresses in use.
  if (count != perAddress_.end() && --count->second <= 0) perAddress_.erase(count);
  peers_.erase(it);
}

}  // namespace platform::rooms
