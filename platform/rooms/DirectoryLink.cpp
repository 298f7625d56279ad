#include "platform/rooms/DirectoryLink.h"

#include <chrono>
#include <deque>
#include <optional>

#include "platform/app/Log.h"
#include "platform/rooms/Directory.h"
#include "platform/rooms/EnetLink.h"

namespace platform::rooms {

namespace {

// A server that has not greeted by then is taken for dead; one that greeted has this long more to
// answer the request.
constexpr double kGreetWithinSeconds = 1.0;
constexpr double kAnswerWithinSeconds = 5.0;

template <class M>
std::uint8_t ServerTag() {
  return static_cast<std::uint8_t>(ServerMessage(M{}).index() + 1);
}
template <class M>
std::uint8_t ClientTag() {
  return static_cast<std::uint8_t>(ClientMessage(M{}).index() + 1);
}

std::uint8_t TagOf(const Bytes& frame) { return frame.empty() ? 0 : frame[0]; }

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int TotalPeers(const std::vector<ServerEntry>& servers) {
  int total = 0;
  for (const ServerEntry& s : servers) total += s.peers;
  return total;
}

// One server connection, with the time by which it must have greeted (or answered).
struct Connection {
  std::string address;
  std::unique_ptr<ClientLink> link;
  double deadline = 0;
  bool greeted = false;
  Bytes welcome;
};

class DirectoryLink : public ClientLink {
 public:
  DirectoryLink(std::unique_ptr<Directory> directory, LinkOpener open,
                std::deque<std::string> homes, int peers)
      : directory_(std::move(directory)),
        open_(std::move(open)),
        homes_(std::move(homes)),
        peers_(peers) {
    OpenHome();
  }
  ~DirectoryLink() override { Close(); }

  void Send(Channel channel, const Bytes& frame) override {
    if (closed_) return;
    if (channel == Channel::Reliable && Remember(frame)) return;
    if (home_.link) home_.link->Send(channel, frame);
  }

  void Poll(std::vector<Incoming>& out) override {
    for (Bytes& f : ready_) out.push_back({Channel::Reliable, std::move(f)});
    ready_.clear();
    if (closed_) return;
    PollHome(out);
    if (!closed_ && route_ && route_->away.link) PollAway(out);
  }

  LinkState state() const override {
    return closed_ ? LinkState::Closed : home_.greeted ? LinkState::Open : LinkState::Connecting;
  }
  DisconnectCause cause() const override { return cause_; }

  void Close() override {
    if (closed_) return;
    route_.reset();
    if (home_.link) home_.link->Close();
    closed_ = true;
    cause_ = DisconnectCause::ClientRequest;
  }

  void Flush() override {
    if (home_.link) home_.link->Flush();
    if (route_ && route_->away.link) route_->away.link->Flush();
  }

 private:
  // A matchmaking request on its way through the servers that may take it.
  struct Route {
    bool join = true;  // a random join; otherwise a new room
    Bytes request;
    std::deque<std::string> servers;
    bool onHome = false;
    Connection away;  // the server being tried, when it is not the one the client is on
  };

  // Keeps what a new server must be told (the greeting, the player's properties) and takes the
  // matchmaking requests; true when the frame is the link's to send.
  bool Remember(const Bytes& frame) {
    std::uint8_t tag = TagOf(frame);
    if (tag == ClientTag<cmsg::Hello>()) {
      hello_ = frame;
      if (std::optional<ClientMessage> m = DecodeClient(frame))
        appVersion_ = std::get<cmsg::Hello>(*m).appVersion;
    } else if (tag == ClientTag<cmsg::SetPlayerProperties>()) {
      if (std::optional<ClientMessage> m = DecodeClient(frame))
        properties_.Merge(std::get<cmsg::SetPlayerProperties>(*m).changes);
      if (route_ && route_->away.link) route_->away.link->Send(Channel::Reliable, frame);
    } else if ((tag == ClientTag<cmsg::JoinRandom>() || tag == ClientTag<cmsg::CreateRoom>()) &&
               home_.greeted && !route_) {
      StartRoute(tag == ClientTag<cmsg::JoinRandom>(), frame);
      return true;
    }
    return false;
  }

  void Greet(ClientLink& link) const {
    link.Send(Channel::Reliable, hello_);
    if (!properties_.empty())
      link.Send(Channel::Reliable, Encode(ClientMessage{cmsg::SetPlayerProperties{properties_}}));
  }

  // ---- the connection the client is on

  void OpenHome() {
    while (!homes_.empty()) {
      home_ = Connection{homes_.front(), open_(homes_.front()), Now() + kGreetWithinSeconds, false, {}};
      homes_.pop_front();
      if (!home_.link) continue;
      if (!hello_.empty()) Greet(*home_.link);
      return;
    }
    home_.link.reset();
    closed_ = true;
    cause_ = DisconnectCause::ConnectFailed;
  }

  void PollHome(std::vector<Incoming>& out) {
    std::vector<Incoming> in;
    home_.link->Poll(in);
    for (Incoming& f : in) {
      if (!home_.greeted && TagOf(f.frame) == ServerTag<smsg::Welcome>()) home_.greeted = true;
      if (route_ && route_->onHome && !Answered(f.frame)) continue;
      out.push_back({f.channel, Counted(std::move(f.frame))});
    }
    bool late = !home_.greeted && Now() > home_.deadline;
    if (home_.link->state() != LinkState::Closed && !late) return;
    if (home_.greeted) {
      closed_ = true;
      cause_ = home_.link->cause();
      return;
    }
    Log::Warning("rooms: the room server at " + home_.address + " did not answer; trying the next");
    home_.link->Close();
    OpenHome();
  }

  // Whether a frame from the server the client is on goes to the client while a request routes
  // there: all but a refusal that another server may still turn into a room.
  bool Answered(const Bytes& frame) {
    std::uint8_t tag = TagOf(frame);
    bool joined = tag == ServerTag<smsg::RoomJoined>();
    bool failed = tag == ServerTag<smsg::JoinRandomFailed>() ||
                  tag == ServerTag<smsg::CreateRoomFailed>();
    if (!joined && !failed) return true;
    if (failed && !route_->servers.empty() && MayTryElsewhere(frame)) {
      Advance();
      return false;
    }
    route_.reset();
    return true;
  }

  // A full server or no match here: another server may do. A taken name is the client's to
  // change.
  static bool MayTryElsewhere(const Bytes& frame) {
    if (TagOf(frame) == ServerTag<smsg::JoinRandomFailed>()) return true;
    std::optional<ServerMessage> m = DecodeServer(frame);
    return m && std::get<smsg::CreateRoomFailed>(*m).code == ErrorCode::RoomFull;
  }

  // The players on the service are the directory's, not one server's.
  Bytes Counted(Bytes frame) const {
    std::uint8_t tag = TagOf(frame);
    if (tag != ServerTag<smsg::Welcome>() && tag != ServerTag<smsg::LobbyJoined>()) return frame;
    std::optional<ServerMessage> m = DecodeServer(frame);
    if (!m) return frame;
    if (auto* w = std::get_if<smsg::Welcome>(&*m))
      w->playersOnService = std::max(w->playersOnService, peers_);
    if (auto* l = std::get_if<smsg::LobbyJoined>(&*m))
      l->playersOnService = std::max(l->playersOnService, peers_);
    return Encode(*m);
  }

  // ---- routing a request

  void StartRoute(bool join, const Bytes& request) {
    std::optional<std::vector<ServerEntry>> servers = directory_->Read();
    // A client reads now and then: it holds no connection to Redis between reads.
    directory_->Close();
    std::vector<std::string> plan;
    if (!servers) {
      Log::Warning("rooms: the room directory cannot be read (" + directory_->error() +
                   "); matching on the connected server only");
    } else if (join) {
      if (std::optional<ClientMessage> m = DecodeClient(request)) {
        const auto& r = std::get<cmsg::JoinRandom>(*m);
        plan = ServersForJoin(*servers, appVersion_, r.expected, r.maxPlayers);
      }
      peers_ = TotalPeers(*servers);
    } else {
      plan = ServersByLoad(*servers);
      peers_ = TotalPeers(*servers);
    }
    // The server the client is on is always asked: its newest rooms may not be listed yet.
    if (std::find(plan.begin(), plan.end(), home_.address) == plan.end())
      plan.push_back(home_.address);
    route_ = Route{join, request, std::deque<std::string>(plan.begin(), plan.end()), false, {}};
    Advance();
  }

  // Asks the next server of the route; the client's failure when none is left.
  void Advance() {
    route_->away = Connection{};
    route_->onHome = false;
    while (!route_->servers.empty()) {
      std::string address = route_->servers.front();
      route_->servers.pop_front();
      if (address == home_.address) {
        route_->onHome = true;
        home_.link->Send(Channel::Reliable, route_->request);
        return;
      }
      std::unique_ptr<ClientLink> link = open_(address);
      if (!link) continue;
      Greet(*link);
      link->Send(Channel::Reliable, route_->request);
      route_->away = Connection{address, std::move(link), Now() + kGreetWithinSeconds, false, {}};
      return;
    }
    ready_.push_back(route_->join ? Encode(ServerMessage{smsg::JoinRandomFailed{
                                        ErrorCode::NoMatchFound, "no match found"}})
                                  : Encode(ServerMessage{smsg::CreateRoomFailed{
                                        ErrorCode::RoomFull, "no room server could take it"}}));
    route_.reset();
  }

  void PollAway(std::vector<Incoming>& out) {
    Connection& away = route_->away;
    std::vector<Incoming> in;
    away.link->Poll(in);
    for (std::size_t i = 0; i < in.size(); ++i) {
      Bytes& frame = in[i].frame;
      std::uint8_t tag = TagOf(frame);
      if (tag == ServerTag<smsg::Welcome>() && !away.greeted) {
        away.greeted = true;
        away.welcome = std::move(frame);
        away.deadline = Now() + kAnswerWithinSeconds;
      } else if (tag == ServerTag<smsg::RoomJoined>() && away.greeted) {
        // The room is there: the client moves over, with that server's greeting first.
        home_.link->Close();
        home_ = std::move(away);
        route_.reset();
        out.push_back({Channel::Reliable, Counted(std::move(home_.welcome))});
        for (; i < in.size(); ++i) out.push_back(std::move(in[i]));
        return;
      } else if (tag == ServerTag<smsg::JoinRandomFailed>() ||
                 tag == ServerTag<smsg::CreateRoomFailed>()) {
        if (MayTryElsewhere(frame)) return Advance();
        out.push_back(std::move(in[i]));
        route_.reset();
        return;
      }
    }
    if (away.link->state() == LinkState::Closed || Now() > away.deadline) {
      Log::Warning("rooms: the room server at " + away.address + " did not answer; trying the next");
      away.link->Close();
      Advance();
    }
  }

  std::unique_ptr<Directory> directory_;
  LinkOpener open_;
  std::deque<std::string> homes_;  // servers still to try for the first connection
  int peers_ = 0;
  Connection home_;
  std::optional<Route> route_;
  std::vector<Bytes> ready_;  // answers the link makes itself, delivered at the next Poll
  Bytes hello_;
  std::string appVersion_;
  Table properties_;
  bool closed_ = false;
  DisconnectCause cause_ = DisconnectCause::None;
};

}  // namespace

std::unique_ptr<ClientLink> ConnectThroughDirectory(const std::string& directory,
                                                    const std::string& fallback, LinkOpener open) {
  std::optional<EnetAddress> redis = ParseAddress(directory);
  if (!redis) {
    Log::Error("rooms: the room directory address is not host:port");
    return nullptr;
  }
  if (!open) open = [](const std::string& address) { return ConnectEnet(address); };
  auto dir = std::make_unique<Directory>(redis->host, redis->port);
  std::optional<std::vector<ServerEntry>> servers = dir->Read();
  dir->Close();
  std::deque<std::string> homes;
  if (servers) {
    for (std::string& address : ServersByLoad(*servers)) homes.push_back(std::move(address));
    if (homes.empty()) Log::Warning("rooms: the room directory lists no room server");
  } else {
    Log::Warning("rooms: the room directory cannot be read (" + dir->error() + ")");
  }
  // The settings' server, when there is one, is the last to try.
  if (!fallback.empty() && std::find(homes.begin(), homes.end(), fallback) == homes.end()) {
    if (homes.empty()) Log::Warning("rooms: connecting to the room server of the settings instead");
    homes.push_back(fallback);
  }
  if (homes.empty()) return nullptr;
  int peers = servers ? TotalPeers(*servers) : 0;
  return std::make_unique<DirectoryLink>(std::move(dir), std::move(open), std::move(homes), peers);
}

}  // namespace platform::rooms
