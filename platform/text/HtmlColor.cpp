/*
 * Parses "#" hex colours into float channels and writes channels back as hex digits, scaling by
 * 255 in both directions.
 */
#include "platform/text/HtmlColor.h"

#include <cmath>

namespace platform {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ChannelByte(float v) {
  double r = RoundHalfEven(v * 255.0f);
  // NaN has to be caught before the cast, because clamping does not remove it and converting NaN
  // to int is undefined.
  if (std::isnan(r)) return 0;
  return int(std::clamp(r, 0.0, 255.0));
}

// Needs a byte in 0..255, which ChannelByte ensures, or the table index runs out of range; 181
// gives "B5".
void AppendHex(std::string& out, int byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  std::string_view hex = text.substr(1);
  size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  size_t width = n <= 4 ? 1 : 2;  // short forms repeat each digit: "F" means "FF"
  float channels[4] = {1, 1, 1, 1};
  for (size_t c = 0; c < n / width; ++c) {
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
      int d = HexValue(hex[c * width + k]);
      if (d < 0) return false;
      value = value * 16 + d;
    }
    // Multiplying by 17 repeats the digit: 0xA * 17 = 170 = 0xAA.
    if (width == 1) value *= 17;
    channels[c] = float(value) / 255.0f;
  }
  // Assigned only after the loop, since a bad digit may still turn up in the last channel.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string ColorToHtmlRGB(Color c) {
  std::string out;
  for (float v : {c.r, c.g, c.b}) AppendHex(out, ChannelByte(v));
  return out;
}

std::string ColorToHtmlRGBA(Color c) {
  std::string out = ColorToHtmlRGB(c);
  AppendHex(out, ChannelByte(c.a));
  return out;
}

}  // namespace platform
