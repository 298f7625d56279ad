#pragma once
// Plain log lines to stderr and to an in-memory sink that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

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
