/*
 * Converts bytes to Base64 text and back, passing each group of three bytes through a 24-bit block
 * of four 6-bit digits.
 */
#include "platform/text/Base64.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t block = uint32_t(bytes[i]) << 16;
    if (n > 1) block |= uint32_t(bytes[i + 1]) << 8;
    if (n > 2) block |= bytes[i + 2];
    // n bytes fill n + 1 digits and the rest is padding: the single byte 77 gives digits 19 and
    // 16, so "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=')
    padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool lastBlock = i + 4 == text.size();
    size_t pad = lastBlock ? padding : 0;
    uint32_t block = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Padding counts as zero bits only in the last two places of the last block; any other "="
      // reaches SextetOf and fails, as in "====".
      int v = k < 4 - pad ? SextetOf(text[i + k]) : 0;
      if (v < 0) return std::nullopt;  // bad character, or "=" before the end
      block = block << 6 | uint32_t(v);
    }
    out.push_back(uint8_t(block >> 16));
    if (pad < 2) out.push_back(uint8_t(block >> 8));
    if (pad < 1) out.push_back(uint8_t(block));
  }
  return out;
}

}  // namespace platform
