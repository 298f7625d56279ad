/*
 * Admits peers, limits what they may send and passes their decoded messages to the handlers. A
 * transport reports connections, frames, disconnects and failed sends, and calls Tick regularly;
 * replies leave through ServerOutput. Failed sends are queued rather than acted on, because
 * dropping a peer in the middle of a broadcast would change the players being walked. The queue is
 * emptied once the current work is done.
 */
#include "platform/rooms/RoomServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "platform/rooms/Rules.h"

namespace platform::rooms {

// A token bucket: each message costs one token and tokens return at the given rate up to the
// burst. A negative count marks an unused bucket, which starts full. With rate 10 and burst 20,
// twenty messages pass at once, the next is refused, and 0.1 seconds later one more passes.
bool RoomServer::Bucket::Take(double now, double rate, double burst) {
  if (tokens < 0) {
    tokens = burst;
    last = now;
  }
  tokens = std::min(burst, tokens + (now - last) * rate);
  last = now;
  if (tokens < 1) return false;
  tokens -= 1;
  return true;
}

RoomServer::RoomServer(ServerOutput& output, ServerConfig config)
    : output_(output), config_(std::move(config)), ids_(std::random_device{}()) {
  // Filled in once here, so a config without a catalogue uses the registered one.
  if (!config_.catalogue) config_.catalogue = &RegisteredCatalogue();
}

RoomServer::~RoomServer() = default;

double RoomServer::Now() const {
  if (config_.clock) return config_.clock();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool RoomServer::OnConnect(PeerId peer) {
  // False means the server is full and no state was kept for the peer.
  if (static_cast<int>(peers_.size()) >= config_.limits.maxPeers) return false;
  Peer& p = peers_[peer];
  p.id = peer;
  p.connectedAt = Now();
  return true;
}

void RoomServer::OnDisconnect(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  // Leave needs the peer's record, so it runs before the erase.
  Leave(it->second);
  peers_.erase(it);
  DropFailedSends();
}

void RoomServer::OnSendFailed(PeerId peer) {
  if (Alive(peer)) failedSends_.push_back(peer);
}

void RoomServer::DropFailedSends() {
  // Dropping one runs its leave, whose messages may fail for another.
  while (!failedSends_.empty()) {
    PeerId peer = failedSends_.back();
    failedSends_.pop_back();
    DropPeer(peer, DisconnectCause::SendFailed);
  }
}

void RoomServer::Tick() {
  DropFailedSends();
  double now = Now();
  if (now < nextGreetingSweep_) return;
  // Sweeps at most every half second, and more often for short limits: a limit of 1 second is
  // checked every 0.25 seconds.
  nextGreetingSweep_ = now + std::min(0.5, config_.limits.greetingSeconds / 4);
  // Collected first, because DropPeer erases from peers_ and would invalidate the loop's iterator.
  std::vector<PeerId> silent;
  for (const auto& [id, p] : peers_)
    if (!p.greeted && now - p.connectedAt > config_.limits.greetingSeconds) silent.push_back(id);
  for (PeerId id : silent) DropPeer(id, DisconnectCause::GreetingTimeout);
  DropFailedSends();
}

// Does nothing for a peer already gone, so one queued twice is dropped once. The record is erased
// before the transport is told, so an OnDisconnect in response finds nothing left to do.
void RoomServer::DropPeer(PeerId peer, DisconnectCause cause) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  ++stats_.dropped;
  Leave(it->second);
  peers_.erase(it);
  output_.Drop(peer, cause);
}

void RoomServer::OnReceive(PeerId peer, Channel channel, std::span<const std::uint8_t> frame) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  Peer& p = it->second;
  ++stats_.framesIn;
  WireError error = WireError::None;
  std::optional<ClientMessage> m = DecodeClient(frame, &error);
  if (!m) {
    DropPeer(peer, DisconnectCause::MalformedFrame);
    return;
  }
  const ServerLimits& lim = config_.limits;
  double now = Now();
  if (std::holds_alternative<cmsg::Stream>(*m)) {
    // A stream over its budget is just discarded, while other messages over theirs cost the peer
    // its connection.
    if (!p.streams.Take(now, lim.streamsPerSecond, lim.streamBurst)) {
      ++stats_.streamsDropped;
      return;
    }
  } else if (!p.messages.Take(now, lim.messagesPerSecond, lim.messageBurst)) {
    DropPeer(peer, DisconnectCause::Flood);
    return;
  }
  if (!p.greeted && !std::holds_alternative<cmsg::Hello>(*m)) {
    DropPeer(peer, DisconnectCause::Misbehaving);
    return;
  }
  // The handler may drop this peer, so p must not be used after this call.
  std::visit([&](auto& msg) { Handle(p, msg); }, *m);
  DropFailedSends();
}

void RoomServer::Handle(Peer& p, cmsg::Hello& m) {
  if (p.greeted) {
    Refuse(p, ErrorCode::NotAllowed, "already greeted");
    return;
  }
  if (m.protocol != kProtocolVersion) {
    DropPeer(p.id, DisconnectCause::VersionMismatch);
    return;
  }
  p.greeted = true;
  p.appVersion = m.appVersion;
  p.nickname = CleanName(m.nickname);
  // Sixteen hex digits and the terminator; 255 becomes 00000000000000ff.
  char id[17];
  std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(ids_()));
  p.userId = id;
  SendTo(p.id, smsg::Welcome{p.userId, PeerCount()});
}

// Refusals draw on their own bucket, and a peer that empties it is dropped. Callers must return
// right after this, as p may no longer exist.
void RoomServer::Refuse(Peer& p, ErrorCode code, std::string_view why) {
  ++stats_.refused;
  const ServerLimits& lim = config_.limits;
  if (!p.refusals.Take(Now(), lim.refusalsForgivenPerSecond, lim.maxRefusals)) {
    DropPeer(p.id, DisconnectCause::Misbehaving);
    return;
  }
  SendTo(p.id, smsg::Refused{code, std::string(why)});
}

void RoomServer::SendTo(PeerId peer, const ServerMessage& m, Channel channel) {
  SendFrame(peer, Encode(m), channel);
}

void RoomServer::SendFrame(PeerId peer, const Bytes& frame, Channel channel) {
  // Nothing the rules let through should reach this, but a peer that misses a frame must not
  // be left waiting for it.
  if (frame.size() > limits::kMaxFrameBytes) return OnSendFailed(peer);
  ++stats_.framesOut;
  output_.Send(peer, channel, frame);
}

// Takes a frame encoded once for all receivers and sends it in batches of up to eight: ten
// receivers would get batches of eight and two. An oversized frame goes to nobody, and each
// intended receiver is queued as a failed send.
void RoomServer::Broadcast(const Room& room, const Bytes& frame, std::int32_t exceptActor,
                           Channel channel) {
  // A room holds at most four players, so one batch does.
  std::array<PeerId, 8> to{};
  std::size_t n = 0;
  bool fits = frame.size() <= limits::kMaxFrameBytes;
  for (const auto& [actor, peer] : room.players) {
    if (actor == exceptActor) continue;
    if (!fits) {
      OnSendFailed(peer);
      continue;
    }
    to[n++] = peer;
    if (n == to.size()) {
      output_.SendToMany({to.data(), n}, channel, frame);
      stats_.framesOut += n;
      n = 0;
    }
  }
  if (n == 0) return;
  output_.SendToMany({to.data(), n}, channel, frame);
  stats_.framesOut += n;
}

// The user id is left empty unless the caller asks for it.
PlayerRecord RoomServer::RecordOf(const Peer& p, bool withUserId) const {
  return PlayerRecord{p.actor, withUserId ? p.userId : std::string(), p.nickname, p.properties};
}

}  // namespace platform::rooms
