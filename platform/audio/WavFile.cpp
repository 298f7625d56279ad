/*
 * Turns the bytes of a WAV file into interleaved floats. ReadWav checks the header, walks the
 * chunks up to the first data chunk and converts its samples one by one; a problem returns through
 * Fail, whose message makes ok() false. The format chunk must come before the data, because sample
 * width and channel count are taken from it.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Built byte by byte, so it reads little-endian on any host and at any alignment.
std::uint32_t U32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}
std::uint16_t U16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return std::uint16_t(b[0] | (b[1] << 8));
}

WavData Fail(std::string why) {
  WavData d;
  d.error = std::move(why);
  return d;
}

// Relies on ReadWav having limited bits to 8, 16, 24 or 32, and floats to 32.
float Sample(const char* p, int bits, bool isFloat) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    // NaN fails to equal itself and becomes silence.
    return f != f ? 0.0f : (f > 1 ? 1 : f < -1 ? -1 : f);
  }
  switch (bits) {
    case 8:
      // 8-bit samples are unsigned around 128: 0 gives -1 and 255 about 0.992.
      return (b[0] - 128) / 128.0f;
    case 16:
      return std::int16_t(U16(p)) / 32768.0f;
    case 24: {
      // The bytes fill the top of the word so the sign bit lands in place; dividing by 256
      // restores the range, and 0x800000 becomes -1.
      std::int32_t v = (b[0] << 8) | (b[1] << 16) | (std::int32_t(b[2]) << 24);
      return float(v / 256) / 8388608.0f;
    }
    default:
      return float(std::int32_t(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

WavData ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fail("not a RIFF WAVE file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint64_t size = U32(bytes.data() + at + 4);
    std::size_t body = at + 8;
    // The size is held in 64 bits, so a huge value cannot wrap past this check.
    if (body + size > bytes.size())
      return Fail("chunk \"" + std::string(id) + "\" runs past the end of the file");
    if (id == "fmt ") {
      // The bit depth ends at byte 16 and the sub-format below at byte 26, hence both limits.
      if (size < 16) return Fail("the format chunk is too short");
      const char* f = bytes.data() + body;
      format = U16(f);
      channels = U16(f + 2);
      rate = int(U32(f + 4));
      bits = U16(f + 14);
      if (format == 0xFFFE && size >= 26) format = U16(f + 24);  // extensible: the sub-format
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return Fail("the data comes before the format");
      const bool isFloat = format == 3;
      if (!(format == 1 || (isFloat && bits == 32)))
        return Fail("only PCM or 32-bit float samples are read (format " + std::to_string(format) +
                    ")");
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Fail(std::to_string(bits) + "-bit samples are not read");
      if (channels < 1 || channels > 8) return Fail("must have 1 to 8 channels");
      if (rate < 1000 || rate > 384000)
        return Fail("sample rate " + std::to_string(rate) + " is out of range");
      const std::size_t width = std::size_t(bits / 8);
      // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are
      // kept.
      const std::size_t count = std::size_t(size) / width / channels * channels;
      WavData d;
      d.frequency = rate;
      d.channels = channels;
      d.samples.resize(count);
      const char* p = bytes.data() + body;
      for (std::size_t i = 0; i < count; ++i) d.samples[i] = Sample(p + i * width, bits, isFloat);
      return d;
    }
    // A 5-byte chunk advances 14 bytes: 8 of header, 5 of body, 1 of padding.
    at = body + std::size_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace platform
