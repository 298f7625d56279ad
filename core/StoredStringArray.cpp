/*
 * Turns a list of strings into one preference value and back. Encode builds the length block and
 * the joined text side by side, and Decode walks the lengths to cut the text apart again. Read
 * fetches the value by key and passes it on.
 */
#include "core/StoredStringArray.h"

#include <cstdint>

#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Base64.h"

namespace game::StoredStringArray {
namespace {

constexpr std::uint8_t kStringArray = 3;
// The shortest Base64 block is four characters, so the separator never stands earlier.
constexpr std::size_t kFirstSeparator = 4;

std::vector<std::string> Corrupt(std::string_view key) {
  Log::Error("Corrupt preference file for " + std::string(key));
  return {};
}

}  // namespace

std::optional<std::string> Encode(const std::vector<std::string>& strings) {
  // The kind byte goes in first, so {"ab", "c"} gives bytes 3, 2, 1 and the value "AwIB|abc"; an
  // empty list still gives "Aw==|".
  std::vector<std::uint8_t> block{kStringArray};
  std::string joined;
  for (const std::string& s : strings) {
    if (s.size() > 255) return std::nullopt;
    block.push_back(std::uint8_t(s.size()));
    joined += s;
  }
  return Base64Encode(block) + "|" + joined;
}

std::vector<std::string> Decode(std::string_view key, std::string_view value) {
  // Base64 has no '|', so the first one is the separator even when a string contains that
  // character.
  const std::size_t bar = value.find('|');
  if (bar == std::string_view::npos || bar < kFirstSeparator) return Corrupt(key);
  const auto block = Base64Decode(value.substr(0, bar));
  if (!block || block->empty()) return Corrupt(key);
  if ((*block)[0] != kStringArray) {
    Log::Error(std::string(key) + " is not a string array");
    return {};
  }
  std::string_view text = value.substr(bar + 1);
  std::vector<std::string> strings;
  for (std::size_t i = 1; i < block->size(); ++i) {
    const std::size_t length = (*block)[i];
    // Checked before cutting, because remove_prefix past the end is undefined.
    if (length > text.size()) return Corrupt(key);
    strings.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return strings;
}

std::vector<std::string> Read(std::string_view key) {
  if (!Prefs::HasKey(key)) return {};
  return Decode(key, Prefs::GetString(key));
}

}  // namespace game::StoredStringArray
