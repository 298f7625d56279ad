/*
 * Renames an unusable store and its companions to a free, time-stamped name. The main file moves
 * first, then each companion that exists. The first failure ends the work with an error, and
 * renames already made stay in place.
 */
#include "platform/prefs/DamagedFile.h"

#include <cstdio>
#include <system_error>

#include "platform/app/Clock.h"

namespace platform {
namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.string() + std::string(suffix));
}

std::string Timestamp() {
  const DateTime t = Clock::UtcNow();
  char text[32];
  // Zero-padded fields of fixed width make the names sort by time.
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

bool Taken(const std::filesystem::path& aside) {
  std::error_code ec;
  if (std::filesystem::exists(aside, ec) || ec) return true;
  // A companion left under the candidate name blocks it too, because a rename could replace that
  // file.
  for (const char* companion : kCompanions)
    if (std::filesystem::exists(WithSuffix(aside, companion), ec) || ec) return true;
  return false;
}

std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + Timestamp();
  std::filesystem::path aside = base;
  // A second file damaged within the same second gets "-2", the next "-3".
  for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

}  // namespace

MoveAsideResult MoveDamagedFileAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) return {aside, "cannot rename " + file.string() + ": " + ec.message()};
  // The journal goes with it: a stale "-wal" next to a fresh file would be replayed into it.
  for (const char* companion : kCompanions) {
    const std::filesystem::path from = WithSuffix(file, companion);
    const bool present = std::filesystem::exists(from, ec);
    if (ec) return {aside, "cannot look for " + from.string() + ": " + ec.message()};
    // A missing companion is normal and not an error; exists leaves ec clear for it.
    if (!present) continue;
    std::filesystem::rename(from, WithSuffix(aside, companion), ec);
    if (ec) return {aside, "cannot rename " + from.string() + ": " + ec.message()};
  }
  return {aside, ""};
}

}  // namespace platform
