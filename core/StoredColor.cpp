/*
 * Turns colours into text for the preferences store and back, checking length and kind byte before
 * reading channels.
 */
#include "core/StoredColor.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Base64.h"

namespace game::StoredColor {
namespace {

constexpr std::uint8_t kFloatArray = 0;

// Lowest byte first, whatever the machine's own order: 1.0f is 0x3F800000 and is appended as 00 00
// 80 3F.
void PutFloat(std::vector<std::uint8_t>& out, float v) {
  const auto bits = std::bit_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
}

float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  // Widening before the shift matters: a byte of 0x80 or more moved up 24 places would not fit a
  // signed int.
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t(bytes[offset + i]) << (8 * i);
  return std::bit_cast<float>(bits);
}

void LogCorrupt(std::string_view key) {
  Log::Error("Corrupt preference file for " + std::string(key));
}

}  // namespace

std::string Encode(Color color) {
  std::vector<std::uint8_t> bytes{kFloatArray};
  for (float channel : {color.r, color.g, color.b, color.a}) PutFloat(bytes, channel);
  return Base64Encode(bytes);
}

Color Decode(std::string_view key, std::string_view value) {
  const auto bytes = Base64Decode(value);
  // One kind byte plus whole floats leaves remainder 1, as 17 does. Zero bytes leave 0 and fail,
  // so index 0 exists below.
  if (!bytes || bytes->size() % 4 != 1) {
    LogCorrupt(key);
    return Color::clear;
  }
  if ((*bytes)[0] != kFloatArray) {
    Log::Error(std::string(key) + " is not a float array");
    return Color::clear;
  }
  if (bytes->size() < 17) return Color::clear;  // a float array, but too short for a colour
  return {FloatAt(*bytes, 1), FloatAt(*bytes, 5), FloatAt(*bytes, 9), FloatAt(*bytes, 13)};
}

Color Read(std::string_view key) {
  // Checked first so that an absent key never reaches Decode and its error lines.
  if (!Prefs::HasKey(key)) return Color::clear;
  return Decode(key, Prefs::GetString(key));
}

void Write(std::string_view key, Color color) { Prefs::SetString(key, Encode(color)); }

}  // namespace game::StoredColor
