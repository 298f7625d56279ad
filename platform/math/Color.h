/*
 * Colour arithmetic usable in constant expressions. The operators treat alpha like the other
 * channels and do not clamp, so white + white has 2 in all four; Lerp limits its factor, not the
 * channels.
 */
#pragma once

#include "platform/math/Mathf.h"

namespace platform {

// Linear RGBA with channels where 1 is full.
struct Color {
  // The default is opaque black, not clear.
  float r = 0, g = 0, b = 0, a = 1;

  // Only declared here because Color is still incomplete; the values are defined below the struct.
  static const Color white, black, red, green, blue, clear, yellow, cyan, magenta, grey, gray;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Channel by channel (tinting).
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Exact comparison, so computed colours may differ by rounding.
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  // A factor outside 0..1 extrapolates: black to grey with t = 2 gives white.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
};

constexpr Color operator*(float s, Color c) { return c * s; }

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
// Not pure {1, 1, 0}, so it does not compare equal to red + green.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};

}  // namespace platform
