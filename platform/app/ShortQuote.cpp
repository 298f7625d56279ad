/*
 * Shortens text for messages: up to limit bytes it passes whole, beyond that Cut trims it and the
 * full byte count is added.
 */
#include "platform/app/ShortQuote.h"

namespace platform {
namespace {

// The prefix ends on a whole UTF-8 character.
std::string_view Cut(std::string_view value, std::size_t limit) {
  // Callers make sure value is longer than limit, so value[end] exists. Stepping back over
  // continuation bytes drops a split character: "abc€" with limit 4 gives "abc".
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  return value.substr(0, end);
}

}  // namespace

std::string ShortPrefix(std::string_view value, std::size_t limit) {
  if (value.size() <= limit) return std::string(value);
  return std::string(Cut(value, limit)) + "... (" + std::to_string(value.size()) + " bytes)";
}

std::string ShortQuote(std::string_view value, std::size_t limit) {
  if (value.size() <= limit) return "\"" + std::string(value) + "\"";
  return "\"" + std::string(Cut(value, limit)) + "...\" (" + std::to_string(value.size()) +
         " bytes)";
}

}  // namespace platform
