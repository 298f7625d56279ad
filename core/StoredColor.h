#pragma once
// The stored-colour encoding: Base64 of 17 bytes, a zero kind byte (float array) and then red,
// green, blue and alpha as little-endian IEEE singles. Any value that cannot be read gives
// (0, 0, 0, 0); a corrupt one also writes an error line naming the key.
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace game::StoredColor {

std::string Encode(Color color);
// Reads a stored value; `key` only names it in the error lines.
Color Decode(std::string_view key, std::string_view value);

// The preferences store through the encoding; an absent key reads (0, 0, 0, 0) without a line.
Color Read(std::string_view key);
void Write(std::string_view key, Color color);

}  // namespace game::StoredColor
