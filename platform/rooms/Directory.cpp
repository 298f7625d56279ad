/*
 * Publishes room servers to Redis and reads them back. Register writes three things for a server:
 * a hash with its load, a string with its encoded open rooms, and a member in a sorted set scored
 * by refresh time. Read takes the addresses from the set first, then fetches both keys of each
 * address in a second batch. The two keys expire by themselves but set members do not, so Read
 * skips members without a hash and Register sweeps out old ones.
 */
#include "platform/rooms/Directory.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace platform::rooms {

namespace directory_keys {
std::string Server(const std::string& address) { return "rooms:server:" + address; }
std::string OpenRooms(const std::string& address) { return "rooms:server:" + address + ":open"; }
}  // namespace directory_keys

namespace {

// A dead server's member is dropped from the set this long after its keys expired.
constexpr long long kForgetAfterSeconds = 60;

// Scores written by one server are compared with the clock of another, so this has to be wall
// time; a steady clock has no common start.
long long UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Accepts only a whole, non-negative number that fits an int: "12" gives 12, while "12x", "-3", an
// empty text and an overflow all give 0.
int Number(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && n >= 0 ? n : 0;
}

// Run can succeed while Redis refuses a single command, so each reply is checked too.
bool AllAnswered(const std::vector<RedisReply>& replies) {
  for (const RedisReply& r : replies)
    if (r.type == RedisReply::Type::Error) return false;
  return true;
}

// A hash reply's field-value pairs.
template <class F>
void ForEachField(const RedisReply& hash, F&& f) {
  if (hash.type != RedisReply::Type::Array) return;
  for (std::size_t i = 0; i + 1 < hash.elements.size(); i += 2)
    f(hash.elements[i].text, hash.elements[i + 1].text);
}

}  // namespace

Directory::Directory(const std::string& host, std::uint16_t port, int timeoutMs)
    : redis_(host, port, timeoutMs) {}

bool Directory::Register(const ServerEntry& e, int ttlMs) {
  const std::string ttl = std::to_string(ttlMs);
  const std::string serverKey = directory_keys::Server(e.address);
  const std::string openKey = directory_keys::OpenRooms(e.address);
  const long long now = UnixSeconds();
  // One transaction, so a reader sees the old entry or the new one, never half of one.
  const Bytes rooms =
      EncodeListedRooms(std::span(e.open).first(std::min(e.open.size(), kMaxListedRooms)));
  // SET takes its expiry with PX in the same command; HSET does not here, so the hash gets a
  // PEXPIRE of its own below.
  std::vector<RedisCommand> commands{
      {"MULTI"}, {"SET", openKey, std::string(rooms.begin(), rooms.end()), "PX", ttl}};
  commands.push_back({"HSET", serverKey, "address", e.address, "peers", std::to_string(e.peers),
                      "rooms", std::to_string(e.rooms), "max", std::to_string(e.maxPeers)});
  commands.push_back({"PEXPIRE", serverKey, ttl});
  commands.push_back({"ZADD", directory_keys::kServers, std::to_string(now), e.address});
  // With now at 1000, members scored 940 or less go. This server's own score was just set to 1000,
  // so it stays.
  commands.push_back({"ZREMRANGEBYSCORE", directory_keys::kServers, "-inf",
                      std::to_string(now - kForgetAfterSeconds)});
  commands.push_back({"EXEC"});
  std::optional<std::vector<RedisReply>> replies = redis_.Run(commands);
  // The last reply is EXEC's, which is an array only when the transaction ran.
  return replies && AllAnswered(*replies) && replies->back().type == RedisReply::Type::Array;
}

bool Directory::Unregister(const std::string& address) {
  std::optional<std::vector<RedisReply>> replies = redis_.Run(
      {{"ZREM", directory_keys::kServers, address},
       {"DEL", directory_keys::Server(address), directory_keys::OpenRooms(address)}});
  return replies && AllAnswered(*replies);
}

std::optional<std::vector<ServerEntry>> Directory::Read() {
  // The end index is inclusive, hence the minus one: 256 servers are indices 0 to 255. The order
  // is newest refresh first, so past the limit the stalest are left out.
  std::optional<std::vector<RedisReply>> members = redis_.Run(
      {{"ZREVRANGE", directory_keys::kServers, "0", std::to_string(kMaxListedServers - 1)}});
  if (!members || members->front().type != RedisReply::Type::Array) return std::nullopt;
  std::vector<RedisCommand> commands;
  for (const RedisReply& m : members->front().elements) {
    commands.push_back({"HGETALL", directory_keys::Server(m.text)});
    commands.push_back({"GET", directory_keys::OpenRooms(m.text)});
  }
  std::vector<ServerEntry> servers;
  // No members is a valid, empty answer, distinct from the nullopt of a failed read.
  if (commands.empty()) return servers;
  std::optional<std::vector<RedisReply>> replies = redis_.Run(commands);
  if (!replies) return std::nullopt;
  // Replies follow the order of the commands, two for each member: member 3, counted from 0, has
  // its hash at 6 and its rooms at 7.
  for (std::size_t i = 0; i + 1 < replies->size(); i += 2) {
    ServerEntry e;
    ForEachField((*replies)[i], [&](const std::string& field, const std::string& value) {
      if (field == "address") e.address = value;
      if (field == "peers") e.peers = Number(value);
      if (field == "rooms") e.rooms = Number(value);
      if (field == "max") e.maxPeers = Number(value);
    });
    // An expired server's keys are gone, even while its member lingers in the set.
    if (e.address.empty()) continue;
    const std::string& value = (*replies)[i + 1].text;
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
    // A listing the bounded reader refuses lists nothing; the server itself still counts.
    if (std::optional<std::vector<ListedRoom>> rooms = DecodeListedRooms(bytes, kMaxListedRooms))
      e.open = std::move(*rooms);
    servers.push_back(std::move(e));
  }
  return servers;
}

}  // namespace platform::rooms
