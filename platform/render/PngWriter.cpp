/*
 * Builds a PNG in memory: signature, header chunk, one data chunk and an end chunk. The rows are
 * wrapped in a zlib stream without compression, and both checksums the formats need are computed
 * here.
 */
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <array>

namespace platform::png {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Highest byte first, as PNG and the zlib checksum need: 0x01020304 gives 1, 2, 3, 4.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4],
           const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The length counts the data alone, but the CRC covers the type as well, so it starts here.
  std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(std::span(out).subspan(typeAt, 4 + data.size())));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::size_t at = 0;
  // Runs at least once, so empty input still gets the final block a valid stream needs. 70000
  // bytes become blocks of 65535 and 4465.
  do {
    std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Length, low byte first, then its complement: 4465 (0x1171) is written 71 11 8E EE.
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
  } while (at < raw.size());
  Put32(z, Adler32(raw));
  return z;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on entry and exit lets a caller pass an earlier result as crc and continue over
  // further bytes.
  crc = ~crc;
  for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : bytes) {
    // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half. Empty input
    // gives 1.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);

  const std::size_t stride = std::size_t(width) * 4;
  std::vector<std::uint8_t> raw;
  // Each row has one extra byte for its filter: a 2 x 2 image needs (8 + 1) x 2 = 18 bytes.
  raw.reserve((stride + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    // rgba must hold every row in full, as subspan does not check its range.
    auto row = rgba.subspan(y * stride, stride);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  Chunk(out, "IDAT", Zlib(raw));
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace platform::png
