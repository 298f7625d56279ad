/*
 * Implements the client side of a room connection on an ENet host that holds a single peer.
 * ConnectEnet parses and resolves the address and starts the connection, but returns before it is
 * established; the link stays Connecting until a Poll sees ENet's connect event. Poll is also
 * where frames arrive and where a remote disconnect closes the link. Closed is final: after it
 * Send and Poll do nothing, while the host itself lives until the link is destroyed.
 */
#include "platform/rooms/EnetLink.h"

#include <enet/enet.h>

#include <charconv>
#include <cstdlib>

#include "platform/app/Log.h"
#include "platform/rooms/EnetSetup.h"

namespace platform::rooms {

bool EnetReady() {
  // The static initializer runs once even with several threads calling, so a failed start is
  // remembered and not tried again.
  static const bool ready = [] {
    if (enet_initialize() != 0) {
      Log::Error("rooms: ENet could not start");
      return false;
    }
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

std::optional<EnetAddress> ParseAddress(const std::string& text) {
  // The last colon splits host from port, so "::1:7000" gives host "::1" and port 7000.
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
  unsigned port = 0;
  const char* first = text.data() + colon + 1;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, port);
  // The whole rest must be a number from 1 to 65535: "host:80x" stops before the end, and
  // "host:70000" is out of range.
  if (ec != std::errc() || end != last || port == 0 || port > 65535) return std::nullopt;
  return EnetAddress{text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

namespace {

DisconnectCause CauseFrom(std::uint32_t data, DisconnectCause otherwise) {
  // ENet reports 0 when a connection times out, and a value past the last known cause cannot be
  // cast to a meaningful one, so both take the caller's cause.
  if (data == 0 || data > static_cast<std::uint32_t>(kLastDisconnectCause))
    return otherwise;
  return static_cast<DisconnectCause>(data);
}

class EnetLink : public ClientLink {
 public:
  EnetLink(ENetHost* host, ENetPeer* peer) : host_(host), peer_(peer) {}
  ~EnetLink() override {
    Close();
    enet_host_destroy(host_);
  }

  void Send(Channel channel, const Bytes& frame) override {
    if (state_ == LinkState::Connecting) waiting_.push_back({channel, frame});
    if (state_ != LinkState::Open) return;
    enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), flags);
    // A successful send hands the packet to ENet, which frees it; after a failure it is still ours
    // to destroy.
    if (packet && enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0)
      enet_packet_destroy(packet);
  }

  void Poll(std::vector<Incoming>& out) override {
    if (state_ == LinkState::Closed) return;
    ENetEvent event;
    // A timeout of 0 keeps Poll from blocking. The state is tested on each pass because a
    // disconnect event ends the link midway.
    while (state_ != LinkState::Closed && enet_host_service(host_, &event, 0) > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
          Opened();
          break;
        case ENET_EVENT_TYPE_RECEIVE:
          if (event.channelID < kChannelCount)
            out.push_back(
                {static_cast<Channel>(event.channelID),
                 Bytes(event.packet->data, event.packet->data + event.packet->dataLength)});
          // The bytes were copied into the incoming frame, and a received packet belongs to the
          // receiver, so it is freed even when its channel was out of range.
          enet_packet_destroy(event.packet);
          break;
        case ENET_EVENT_TYPE_DISCONNECT:
          // The cause depends on the state before it changes: without a cause from the server, a
          // link still connecting reports ConnectFailed and an open one ConnectionLost.
          cause_ = CauseFrom(event.data, state_ == LinkState::Connecting
                                             ? DisconnectCause::ConnectFailed
                                             : DisconnectCause::ConnectionLost);
          state_ = LinkState::Closed;
          peer_ = nullptr;
          break;
        case ENET_EVENT_TYPE_NONE:
          break;
      }
    }
  }

  LinkState state() const override { return state_; }
  DisconnectCause cause() const override { return cause_; }

  void Close() override {
    if (state_ == LinkState::Closed) return;
    state_ = LinkState::Closed;
    cause_ = DisconnectCause::ClientRequest;
    if (peer_) {
      // This form of disconnect raises no event here and resets the peer at once, so the pointer
      // must not be used afterwards.
      enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(DisconnectCause::ClientRequest));
      peer_ = nullptr;
    }
    enet_host_flush(host_);
  }

  void Flush() override {
    if (state_ != LinkState::Closed) enet_host_flush(host_);
  }

 private:
  void Opened() {
    // The state must be Open before the waiting frames are resent, or Send would queue them again.
    // They go out in their original order.
    state_ = LinkState::Open;
    std::vector<std::pair<Channel, Bytes>> waiting = std::move(waiting_);
    for (const auto& [channel, frame] : waiting) Send(channel, frame);
  }

  ENetHost* host_;
  ENetPeer* peer_;
  LinkState state_ = LinkState::Connecting;
  DisconnectCause cause_ = DisconnectCause::None;
  std::vector<std::pair<Channel, Bytes>> waiting_;
};

}  // namespace

std::unique_ptr<ClientLink> ConnectEnet(const std::string& text) {
  std::optional<EnetAddress> address = ParseAddress(text);
  if (!address) {
    Log::Error("rooms: the room server address is not host:port");
    return nullptr;
  }
  if (!EnetReady()) return nullptr;
  ENetAddress to{};
  if (enet_address_set_host(&to, address->host.c_str()) != 0) {
    Log::Error("rooms: the room server's host does not resolve");
    return nullptr;
  }
  to.port = address->port;
  ENetHost* host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!host) {
    Log::Error("rooms: ENet could not open a client socket");
    return nullptr;
  }
  // ENet refuses packets above this size in both directions, so sending a larger frame fails.
  host->maximumPacketSize = limits::kMaxFrameBytes;
  ENetPeer* peer = enet_host_connect(host, &to, kChannelCount, 0);
  if (!peer) {
    enet_host_destroy(host);
    Log::Error("rooms: ENet could not start a connection");
    return nullptr;
  }
  return std::make_unique<EnetLink>(host, peer);
}

}  // namespace platform::rooms
