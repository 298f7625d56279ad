/*
 * Converts between HSB and RGB by way of the largest and smallest channel. ToColor rebuilds the
 * channels from those two and the hue sector; FromColor finds them and derives the hue from
 * whichever channel is largest.
 */
#include "platform/math/HsbColor.h"

#include <algorithm>

namespace platform {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Color HsbColor::ToColor() const {
  if (s <= 0) return {Clamp01(b), Clamp01(b), Clamp01(b), a};
  const float max = b;
  // Brightness 0.8 with saturation 0.5 spans 0.4 to 0.8.
  const float min = b * (1 - s);
  const float degrees = h * 360;
  const float range = max - min;
  float r = 0, g = 0, bl = 0;
  if (degrees < 0) {
    // below the first sector: nothing, as above the last
  } else if (degrees < 60) {
    // One channel holds max, one min, and the third ramps between them: at 30 degrees, full
    // saturation and brightness, green is 0.5. Odd sectors ramp down instead.
    r = max, g = degrees / 60 * range + min, bl = min;
  } else if (degrees < 120) {
    r = -(degrees - 120) / 60 * range + min, g = max, bl = min;
  } else if (degrees < 180) {
    r = min, g = max, bl = (degrees - 120) / 60 * range + min;
  } else if (degrees < 240) {
    r = min, g = -(degrees - 240) / 60 * range + min, bl = max;
  } else if (degrees < 300) {
    r = (degrees - 240) / 60 * range + min, g = min, bl = max;
  } else if (degrees < 360) {
    r = max, g = min, bl = -(degrees - 360) / 60 * range + min;
  }
  return {Clamp01(r), Clamp01(g), Clamp01(bl), a};
}

HsbColor HsbColor::FromColor(const Color& c) {
  HsbColor out;
  out.a = c.a;
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  out.b = max;
  out.s = max <= 0 ? 0 : (max - min) / max;
  const float range = max - min;
  // Greys keep hue 0; going on would divide by zero.
  if (range <= 0) return out;
  float degrees;
  if (max == c.r)
    degrees = 60 * (c.g - c.b) / range;
  else if (max == c.g)
    degrees = 60 * (c.b - c.r) / range + 120;
  else
    degrees = 60 * (c.r - c.g) / range + 240;
  // Magenta gives 60 * (0 - 1) / 1 = -60, which becomes 300.
  if (degrees < 0) degrees += 360;
  out.h = degrees / 360;
  return out;
}

}  // namespace platform
