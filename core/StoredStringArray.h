#pragma once
// The string-array encoding of the older save layout (read by the legacy migration): Base64 of a
// byte block, "|", then the strings joined with nothing between them. Byte 0 of the block is the
// kind code 3 (string array); each further byte is the length of one string, in order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace game::StoredStringArray {

// Nothing when a string is longer than a length byte can say (255 bytes).
std::optional<std::string> Encode(const std::vector<std::string>& strings);
// A malformed value reads as an empty array and writes an error line naming `key`.
std::vector<std::string> Decode(std::string_view key, std::string_view value);

// An absent key reads as an empty array without a line.
std::vector<std::string> Read(std::string_view key);

}  // namespace game::StoredStringArray
