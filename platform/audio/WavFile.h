#pragma once
// Reads RIFF WAVE files: PCM at 8, 16, 24 or 32 bits, or 32-bit float, one to eight channels.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WavData {
  int frequency = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved, -1..1
  std::string error;           // empty on success
  bool ok() const { return error.empty(); }
};

WavData ReadWav(std::string_view bytes);

}  // namespace platform
