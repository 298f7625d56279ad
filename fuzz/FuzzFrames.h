#pragma once
// Splits a fuzz input into frames: each frame is a peer byte, a 16-bit little-endian length and
// that many bytes (cut short at the end of the input).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

struct FuzzFrame {
  std::uint8_t peer = 0;
  std::span<const std::uint8_t> bytes;
};

inline std::vector<FuzzFrame> SplitFrames(const std::uint8_t* data, std::size_t size) {
  std::vector<FuzzFrame> frames;
  std::size_t i = 0;
  while (i + 3 <= size) {
    std::uint8_t peer = data[i];
    std::size_t n = data[i + 1] | (std::size_t(data[i + 2]) << 8);
    i += 3;
    if (n > size - i) n = size - i;
    frames.push_back({peer, std::span<const std::uint8_t>(data + i, n)});
    i += n;
  }
  return frames;
}

// The inverse, for writing seeds.
inline void AppendFrame(std::vector<std::uint8_t>& out, std::uint8_t peer,
                        const std::vector<std::uint8_t>& frame) {
  out.push_back(peer);
  out.push_back(static_cast<std::uint8_t>(frame.size()));
  out.push_back(static_cast<std::uint8_t>(frame.size() >> 8));
  out.insert(out.end(), frame.begin(), frame.end());
}

}  // namespace fuzz
