/*
 * Byte-wise string helpers that return new strings and leave their input alone, with case changes
 * that ignore the locale.
 */
#include "platform/text/StringUtil.h"

namespace platform {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    // On the last piece end is npos, and substr clips the huge count to what is left; empty text
    // therefore gives one empty piece.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last + 1 - first));
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at the same position forever, and the loop would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  // The search resumes behind the match in the source text, so inserted text is not matched again:
  // "aa" to "a" turns "aaa" into "aa".
  for (size_t at; (at = text.find(from, start)) != std::string_view::npos;
       start = at + from.size()) {
    out += text.substr(start, at - start);
    out += to;
  }
  out += text.substr(start);
  return out;
}

}  // namespace platform
