#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every piece between separators, empty ones included: Split("a,,b", ',') -> {"a", "", "b"}.
std::vector<std::string> Split(std::string_view text, char separator);
// Without leading and trailing spaces, tabs and line breaks.
std::string Trim(std::string_view text);
// ASCII only; other bytes pass through.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
inline bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// Every occurrence, left to right; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace platform
