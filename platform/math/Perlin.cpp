#include "platform/math/Perlin.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// A fixed shuffle of 0..255, made once from a fixed-seed generator of its own (not the shared
// Random stream, so noise does not depend on what else drew numbers).
std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = uint8_t(i);
  uint32_t s = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    std::swap(p[i], p[s % uint32_t(i + 1)]);
  }
  std::array<uint8_t, 512> out{};
  for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
  return out;
}

const std::array<uint8_t, 512>& Permutation() {
  static const std::array<uint8_t, 512> perm = MakePermutation();
  return perm;
}

double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot of one of eight gradient directions with the offset from the lattice corner.
double Gradient(int hash, double x, double y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const auto& p = Permutation();
  double fx = std::floor(double(x)), fy = std::floor(double(y));
  // Wrap the cell in floating point: casting a huge coordinate to an integer is undefined.
  int xi = int(fx - 256.0 * std::floor(fx / 256.0)) & 255;
  int yi = int(fy - 256.0 * std::floor(fy / 256.0)) & 255;
  double dx = double(x) - fx, dy = double(y) - fy;
  double u = Fade(dx), v = Fade(dy);
  int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  double n = std::lerp(std::lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u),
                       std::lerp(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u), v);
  // n lies in about [-1, 1].
  return float(0.5 + 0.5 * n);
}

}  // namespace platform
