/*
 * Holds the client's connection and its copy of the room. A request checks the state and its
 * arguments here, sends a message and returns; its outcome arrives in a later Service, which polls
 * the link, hands each decoded frame to Handle and raises the callbacks. Greetings and joins also
 * start a timer that Service checks. Both ways a connection ends, Disconnect and Closed, clear the
 * room and return to Disconnected, so Connect can be called again.
 */
#include "platform/rooms/RoomClient.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/app/Log.h"
#include "platform/rooms/Rules.h"

namespace platform::rooms {

// A null catalogue falls back to the registered one. The pointer is kept, so a catalogue passed in
// must outlive the client.
RoomClient::RoomClient(LinkFactory connect, const Catalogue* catalogue)
    : connect_(std::move(connect)), catalogue_(catalogue ? catalogue : &RegisteredCatalogue()) {}

RoomClient::~RoomClient() {
  if (link_) link_->Close();
}

// Adding the same listener twice has no effect, so it is told once per event. The client does not
// own listeners: each must be removed before it is destroyed.
void RoomClient::AddCallbacks(RoomCallbacks* callbacks) {
  if (std::find(callbacks_.begin(), callbacks_.end(), callbacks) == callbacks_.end())
    callbacks_.push_back(callbacks);
}

void RoomClient::RemoveCallbacks(RoomCallbacks* callbacks) { std::erase(callbacks_, callbacks); }

void RoomClient::Emit(const std::function<void(RoomCallbacks&)>& f) {
  // A callback may add or remove listeners; the ones present now are told.
  std::vector<RoomCallbacks*> now = callbacks_;
  // The second lookup skips a listener that an earlier one removed during this event and that may
  // already be destroyed. One added during the event hears from the next event on.
  for (RoomCallbacks* c : now)
    if (std::find(callbacks_.begin(), callbacks_.end(), c) != callbacks_.end()) f(*c);
}

// A rate of 30 becomes 15 and a rate of 2 becomes 10. The lower bound also keeps zero out of the
// division in SendStreams.
void RoomClient::SetSendRate(float perSecond) { sendRate_ = std::clamp(perSecond, 10.0f, 15.0f); }

double RoomClient::Now() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Hands the condition back, so a caller can log and bail out in one statement.
bool RoomClient::Require(bool condition, const char* what) const {
  if (!condition) Log::Warning(std::string("rooms: ") + what);
  return condition;
}

// Without a link the message is discarded silently, so requests test the state before they get
// here.
void RoomClient::Send(const ClientMessage& m, Channel channel) {
  if (link_) link_->Send(channel, Encode(m));
}

bool RoomClient::Connect() {
  if (!Require(state_ == ClientState::Disconnected, "connect while connected")) return false;
  link_ = connect_ ? connect_() : nullptr;
  if (!Require(link_ != nullptr, "no room server to connect to")) return false;
  state_ = ClientState::Connecting;
  // Forgets a Disconnect that Service has not reported yet; otherwise listeners would hear
  // OnDisconnected while the new connection is being made.
  pendingDisconnect_ = DisconnectCause::None;
  // The greeting has to go first: the server drops a peer whose first message is anything else.
  Send(cmsg::Hello{kProtocolVersion, appVersion_, nickname_});
  AwaitAnswer();
  // The local player's properties go with every connection, like its nickname.
  if (!local_.properties.empty()) Send(cmsg::SetPlayerProperties{{local_.properties}});
  return true;
}

// The state changes at once but the callback waits for Service. A second call finds no link and
// does nothing, so one disconnect is reported once.
void RoomClient::Disconnect() {
  if (!link_) return;
  link_->Close();
  link_.reset();
  ClearRoom();
  Answered();
  state_ = ClientState::Disconnected;
  // Reported from the next Service, like every other event.
  pendingDisconnect_ = DisconnectCause::ClientRequest;
}

// The state stays Connected until LobbyJoined arrives, and no answer timer is started.
bool RoomClient::JoinLobby() {
  if (!Require(state_ == ClientState::Connected, "join the lobby outside the service"))
    return false;
  Send(cmsg::JoinLobby{});
  return true;
}

bool RoomClient::LeaveLobby() {
  if (!Require(state_ == ClientState::InLobby, "leave the lobby outside it")) return false;
  Send(cmsg::LeaveLobby{});
  return true;
}

bool RoomClient::JoinRandomRoom(const Table& expected, int expectedMaxPlayers) {
  if (!Require(state_ == ClientState::Connected || state_ == ClientState::InLobby,
               "join a room while not connected or already in one"))
    return false;
  // The maximum travels as one byte: 256 would wrap to 0, which asks for any maximum.
  if (!Require(CheckTable(expected) == WireError::None && expectedMaxPlayers >= 0 &&
                   expectedMaxPlayers <= 255,
               "bad matchmaking request"))
    return false;
  Send(cmsg::JoinRandom{expected, static_cast<std::uint8_t>(expectedMaxPlayers)});
  AwaitAnswer();
  return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& o) {
  if (!Require(state_ == ClientState::Connected || state_ == ClientState::InLobby,
               "create a room while not connected or already in one"))
    return false;
  // The cheap checks on the count and length of the keys run first; the size of the properties is
  // computed only when they pass.
  bool keysFit = o.lobbyKeys.size() <= limits::kMaxEntries &&
                 std::all_of(o.lobbyKeys.begin(), o.lobbyKeys.end(),
                             [](const std::string& k) { return k.size() <= limits::kMaxKeyBytes; }) &&
                 RoomPropertiesBytes(o.properties, o.lobbyKeys) <= limits::kMaxRoomPropertiesBytes;
  if (!Require(name.size() <= limits::kMaxStringBytes && keysFit &&
                   CheckTable(o.properties) == WireError::None && o.maxPlayers >= 0 &&
                   o.maxPlayers <= 255,
               "bad room options"))
    return false;
  Send(cmsg::CreateRoom{name, static_cast<std::uint8_t>(o.maxPlayers), o.visible, o.open,
                        o.publishUserId, o.properties, o.lobbyKeys});
  AwaitAnswer();
  return true;
}

// The client remains InRoom, with its players and objects readable, until RoomLeft is handled.
bool RoomClient::LeaveRoom() {
  if (!Require(InRoom(), "leave a room outside one")) return false;
  Send(cmsg::LeaveRoom{});
  return true;
}

// In ascending actor order. The pointers lead into players_ and dangle once a player leaves or the
// room is cleared, so do not keep them across a Service.
std::vector<const RoomPlayer*> RoomClient::Players() const {
  std::vector<const RoomPlayer*> out;
  if (!InRoom()) return out;
  for (const auto& [actor, player] : players_) out.push_back(&player);
  return out;
}

const RoomPlayer* RoomClient::Player(std::int32_t actor) const {
  auto it = players_.find(actor);
  return InRoom() && it != players_.end() ? &it->second : nullptr;
}

bool RoomClient::SetRoomOpen(bool open) {
  if (!Require(IsMaster(), "only the master opens or closes the room")) return false;
  // The local copy changes before the server answers, because the message carries both flags: a
  // SetRoomVisible right after this must send the new open value.
  room_.open = open;
  Send(cmsg::SetRoomFlags{room_.open, room_.visible});
  return true;
}

bool RoomClient::SetRoomVisible(bool visible) {
  if (!Require(IsMaster(), "only the master shows or hides the room")) return false;
  room_.visible = visible;
  Send(cmsg::SetRoomFlags{room_.open, room_.visible});
  return true;
}

bool RoomClient::SetRoomProperties(const Table& changes) {
  if (!Require(IsMaster(), "only the master changes the room's properties")) return false;
  // The limits apply to the merged result, so small changes can still be refused when the room is
  // nearly full. The merge is a trial; room_ changes when the server announces it.
  Table merged = room_.properties;
  merged.Merge(changes);
  bool fits = CheckTable(changes) == WireError::None && merged.size() <= limits::kMaxEntries &&
              RoomPropertiesBytes(merged, room_.lobbyKeys) <= limits::kMaxRoomPropertiesBytes;
  if (!Require(fits, "room properties too large")) return false;
  Send(cmsg::SetRoomProperties{changes});
  return true;
}

bool RoomClient::SetLocalPlayerProperties(const Table& changes) {
  Table merged = local_.properties;
  merged.Merge(changes);
  bool fits = CheckTable(merged) == WireError::None &&
              PlayerPropertiesBytes(merged) <= limits::kMaxPlayerPropertiesBytes;
  if (!Require(fits, "player properties too large")) return false;
  // Unlike room properties these are stored at once, with or without a link. Connect sends the
  // whole table later, so here just the changes go out.
  local_.properties = std::move(merged);
  if (link_) Send(cmsg::SetPlayerProperties{{changes}});
  return true;
}

// Runs inside Service, so it reports directly. Everything is reset before the listeners are told,
// which lets one call Connect from OnDisconnected. Service must return right afterwards, since the
// link is gone or replaced.
void RoomClient::Closed(DisconnectCause cause) {
  Answered();
  if (link_) link_->Close();
  link_.reset();
  ClearRoom();
  state_ = ClientState::Disconnected;
  Log::Warning(std::string("rooms: disconnected (") + std::string(DisconnectCauseName(cause)) +
               ")");
  Emit([&](RoomCallbacks& c) { c.OnDisconnected(cause); });
}

void RoomClient::Service() {
  if (pendingDisconnect_ != DisconnectCause::None) {
    DisconnectCause cause = pendingDisconnect_;
    // Cleared before the callbacks, so that a Disconnect made from one of them is kept for the
    // next Service.
    pendingDisconnect_ = DisconnectCause::None;
    Emit([&](RoomCallbacks& c) { c.OnDisconnected(cause); });
  }
  if (!link_) return;
  std::vector<Incoming> in;
  link_->Poll(in);
  for (const Incoming& frame : in) {
    WireError error = WireError::None;
    std::optional<ServerMessage> m = DecodeServer(frame.frame, &error);
    if (!m) {
      Log::Error(std::string("rooms: rejected a frame from the server: ") +
                 std::string(WireErrorName(error)));
      // One undecodable frame ends the connection, and the frames polled after it are discarded.
      Closed(DisconnectCause::MalformedFrame);
      return;
    }
    // Kept for comparison only: the remaining frames belong to this link and must not be applied
    // to another connection.
    ClientLink* before = link_.get();
    Handle(*m);
    // A callback may have disconnected or reconnected.
    if (link_.get() != before || !link_) return;
  }
  // Tested after the frames, so whatever arrived before the link closed is still delivered.
  if (link_->state() == LinkState::Closed) {
    Closed(link_->cause());
    return;
  }
  // With a 10 second timeout, a join sent at 100 ends the connection once the clock passes 110. A
  // negative start means nothing is awaited.
  if (awaitingSince_ >= 0 && Now() - awaitingSince_ > answerTimeout_) {
    Log::Error(std::string("rooms: no answer from the server to ") +
               (state_ == ClientState::Connecting ? "the greeting" : "the join") + " in time");
    Closed(DisconnectCause::AnswerTimeout);
    return;
  }
  SendStreams();
  link_->Flush();
}

// The local player's properties, nickname and user id survive. Its actor becomes 0, which
// SpeaksFor never accepts as an owner.
void RoomClient::ClearRoom() {
  players_.clear();
  objects_.clear();
  lastSequence_.clear();
  writers_.clear();
  master_ = 0;
  room_ = RoomInfo{};
  local_.actor = 0;
}

void RoomClient::EnterRoom(const smsg::RoomJoined& m) {
  ClearRoom();
  room_ = RoomInfo{m.name, m.maxPlayers, m.open, m.visible, m.properties, m.lobbyKeys};
  master_ = m.masterActor;
  for (const PlayerRecord& r : m.players) {
    RoomPlayer p{r.actor, r.userId, CleanName(r.nickname), r.properties, r.actor == m.localActor};
    players_[r.actor] = p;
  }
  local_.actor = m.localActor;
  // The server's record of the local player replaces the local properties, so both copies start
  // the room equal.
  if (auto it = players_.find(m.localActor); it != players_.end())
    local_.properties = it->second.properties;
  state_ = ClientState::InRoom;
}

}  // namespace platform::rooms
