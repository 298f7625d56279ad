#pragma once
// The room server's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace roomserver {

struct Options {
  std::string bind = "127.0.0.1";
  std::uint16_t port = 7350;
  int maxPeers = 4000;
  int maxPerAddress = 32;  // connections one address may hold
  double seconds = 0;      // 0: until interrupted
  double statsEvery = 10;  // seconds between status lines; 0: none
  std::string directory;   // "host:port" of the Redis directory; empty: none
};

// Nullopt with `error` set for a bad argument.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);

inline constexpr const char* kUsage =
    "roomserver [--bind ADDR] [--port N] [--max-peers N] [--max-per-address N] [--seconds S] "
    "[--stats S] [--directory HOST:PORT]";

}  // namespace roomserver
