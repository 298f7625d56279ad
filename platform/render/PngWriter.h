#pragma once
// A small PNG encoder: 8-bit RGBA, no filtering, stored (uncompressed) deflate blocks. Enough for
// screenshots and tests; the files are larger than a compressing writer's but valid.
#include <cstdint>
#include <span>
#include <vector>

namespace platform::png {

// rgba: width × height × 4 bytes, rows from the top.
std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace platform::png
