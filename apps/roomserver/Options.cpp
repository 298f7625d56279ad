/*
 * Turns the command line into a checked Options value or an error text. Arguments are read as flag
 * and value pairs over the struct's defaults, so a repeated flag keeps its last value. The first
 * bad pair ends parsing, and a rule spanning two options is checked once all are read.
 */
#include "apps/roomserver/Options.h"

#include <charconv>
#include <cmath>

#include "platform/rooms/EnetLink.h"

namespace roomserver {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T* out) {
  // The whole text must be consumed: "80x" stops at the x and fails, as does empty text.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Tested before the name, so a lone unknown flag reports a missing value.
    if (i + 1 >= args.size()) {
      *error = "missing value for " + flag;
      return std::nullopt;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (flag == "--bind") {
      o.bind = value;
      ok = !value.empty();
    } else if (flag == "--port") {
      unsigned port = 0;
      ok = ParseNumber(value, &port) && port <= 65535;
      // 65536 would wrap to 0 here, but ok is already false and the result is discarded below.
      o.port = static_cast<std::uint16_t>(port);
    } else if (flag == "--max-peers") {
      ok = ParseNumber(value, &o.maxPeers) && o.maxPeers >= 1 && o.maxPeers <= 4095;
    } else if (flag == "--max-per-address") {
      ok = ParseNumber(value, &o.maxPerAddress) && o.maxPerAddress >= 1;
    } else if (flag == "--seconds") {
      // from_chars accepts "inf", which would pass the >= 0 test alone.
      ok = ParseNumber(value, &o.seconds) && std::isfinite(o.seconds) && o.seconds >= 0;
    } else if (flag == "--stats") {
      ok = ParseNumber(value, &o.statsEvery) && std::isfinite(o.statsEvery) && o.statsEvery >= 0;
    } else if (flag == "--directory") {
      o.directory = value;
      ok = platform::rooms::ParseAddress(value).has_value();
    } else {
      *error = "unknown option " + flag;
      return std::nullopt;
    }
    if (!ok) {
      *error = "bad value for " + flag + ": " + value;
      return std::nullopt;
    }
  }
  // The directory hands clients the bind address: a wildcard reaches no one.
  if (!o.directory.empty() && (o.bind == "0.0.0.0" || o.bind == "::")) {
    *error = "--directory needs a --bind address clients can reach, not " + o.bind;
    return std::nullopt;
  }
  return o;
}

}  // namespace roomserver
