#pragma once
// Plain log lines to stderr and to an in-memory sink that tests read.
//
// Levels: Debug is for developers (traces, dumps, the game's internal notes) and is echoed only at
// the Debug level (`citydrive --verbose`); Info is what a player may want to read (a screenshot
// saved, a pad connected); Warning is something off that the game works around; Error is a real
// failure. The sink keeps every line whatever the level, so tests read debug lines too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Lines below this level are not echoed to stderr (default Info).
void SetLevel(LogLevel level);
LogLevel Level();
// "debug", "info", "warning" or "error"; nullopt for anything else.
std::optional<LogLevel> ParseLevel(std::string_view name);

// The sink keeps the most recent lines; tests clear it and read it back.
const std::vector<LogLine>& Lines();
void Clear();
// True when some line contains `fragment`.
bool Contains(std::string_view fragment);
// Count of lines containing `fragment`.
int Count(std::string_view fragment);
// Stderr echo can be silenced (tests keep the sink only).
void SetEcho(bool echo);
}  // namespace Log

}  // namespace platform
