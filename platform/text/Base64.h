#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard alphabet with "=" padding.
std::string Base64Encode(std::span<const uint8_t> bytes);
// Strict: nullopt for a length that is not a multiple of 4, a character outside the alphabet
// (whitespace included), or padding anywhere but the last one or two places.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
