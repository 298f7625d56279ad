/*
 * Sends log lines to stderr and to an in-memory list, both governed by one process-wide Sink.
 * Debug, Info, Warning and Error all go through Write, which cuts an overlong line, echoes it if
 * its level allows and then stores it whatever the level. Count and Contains search the stored
 * lines.
 */
#include "platform/app/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/app/ShortQuote.h"

namespace platform {
namespace {

constexpr std::size_t kMaxLines = 4096;

struct Sink {
  std::mutex mutex;
  std::vector<LogLine> lines;
  bool echo = true;
  LogLevel level = LogLevel::Info;
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

// A line longer than this is cut: a message that quotes outside input never floods the sink.
constexpr std::size_t kMaxLineBytes = 4096;

void Write(LogLevel level, std::string_view whole) {
  // An empty cut means the line was short enough: a shortened one ends in a byte count, so it
  // cannot be empty. That suffix comes on top of kMaxLineBytes.
  const std::string cut = whole.size() > kMaxLineBytes ? ShortPrefix(whole, kMaxLineBytes) : "";
  const std::string_view text = cut.empty() ? whole : std::string_view(cut);
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  // The comparison relies on LogLevel being declared from least to most severe.
  if (sink.echo && level >= sink.level) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                         : level == LogLevel::Debug   ? "debug: "
                                                      : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  // At 4096 lines the oldest 2048 go at once, so the new line becomes number 2049. Dropping half
  // spares shifting the whole vector for each later line.
  if (sink.lines.size() >= kMaxLines)
    sink.lines.erase(sink.lines.begin(), sink.lines.begin() + kMaxLines / 2);
  sink.lines.push_back({level, std::string(text)});
}

}  // namespace

namespace Log {
void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetLevel(LogLevel level) {
  std::lock_guard lock(TheSink().mutex);
  TheSink().level = level;
}

LogLevel Level() {
  std::lock_guard lock(TheSink().mutex);
  return TheSink().level;
}

std::optional<LogLevel> ParseLevel(std::string_view name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "info") return LogLevel::Info;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  return std::nullopt;
}

const std::vector<LogLine>& Lines() { return TheSink().lines; }

void Clear() {
  std::lock_guard lock(TheSink().mutex);
  TheSink().lines.clear();
}

int Count(std::string_view fragment) {
  std::lock_guard lock(TheSink().mutex);
  int n = 0;
  for (const LogLine& line : TheSink().lines)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

// Takes no lock itself: Count locks the same mutex, which is not recursive.
bool Contains(std::string_view fragment) { return Count(fragment) > 0; }

void SetEcho(bool echo) {
  std::lock_guard lock(TheSink().mutex);
  TheSink().echo = echo;
}
}  // namespace Log

}  // namespace platform
