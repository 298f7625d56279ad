// The room server over ENet: binds to loopback by default, serves until interrupted or for the
// given time, and prints a status line now and then.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/roomserver/Options.h"
#include "apps/roomserver/Registration.h"
#include "online/RoomCatalogue.h"
#include "platform/rooms/EnetServer.h"

namespace {

// Set by the signal handler and polled by the serving loop; atomic because the two can interleave
// at any point.
std::atomic<bool> stopping{false};

// Only sets the flag, since little else is allowed inside a signal handler; the loop then ends
// normally and destructors run.
void OnSignal(int) { stopping = true; }

double Seconds() {
  using namespace std::chrono;
  // The steady clock never jumps when the system time is changed, so only differences between
  // readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<roomserver::Options> o = roomserver::ParseOptions(args, &error);
  if (!o) {
    std::fprintf(stderr, "roomserver: %s\nusage: %s\n", error.c_str(), roomserver::kUsage);
    // Exit status 2 means bad arguments; 1 below means the server could not listen.
    return 2;
  }
  game::RegisterRoomCatalogue();
  platform::rooms::ServerConfig config;
  config.limits.maxPeersPerAddress = o->maxPerAddress;
  auto server = platform::rooms::EnetServer::Listen(o->bind, o->port, config, o->maxPeers);
  if (!server) return 1;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Uses the port the server reports, as the parser lets --port 0 through. The same text is
  // printed and given to the directory.
  const std::string address = o->bind + ":" + std::to_string(server->port());
  std::printf("roomserver: listening on %s\n", address.c_str());
  // Output to a pipe or file is buffered, so without the flush a waiting script might not see this
  // line.
  std::fflush(stdout);
  auto registration = roomserver::Registration::Start(o->directory, address, o->maxPeers);

  double start = Seconds();
  double nextStats = start + o->statsEvery;
  while (!stopping) {
    server->Service(5);
    double now = Seconds();
    if (registration) registration->Tick(server->server(), now);
    // Checked after servicing, so a timed run can overshoot by one pass.
    if (o->seconds > 0 && now - start >= o->seconds) break;
    if (o->statsEvery > 0 && now >= nextStats) {
      const auto& s = server->server().stats();
      std::printf(
          "rooms=%d peers=%d in=%llu out=%llu refused=%llu dropped=%llu\n",
          server->server().RoomCount(), server->server().PeerCount(),
          static_cast<unsigned long long>(s.framesIn), static_cast<unsigned long long>(s.framesOut),
          static_cast<unsigned long long>(s.refused), static_cast<unsigned long long>(s.dropped));
      std::fflush(stdout);
      nextStats = now + o->statsEvery;
    }
  }
  return 0;
}
