/*
 * Maps progress through a tween to an eased fraction. Evaluate clamps t and picks the formula,
 * mostly through the curve families in detail, whose `in` and `out` flags select the variant. The
 * back, elastic, spring and punch curves leave the range 0..1 on the way, so callers must accept
 * values outside it. Name, FromName and the EnumNames table at the end all rely on an enum value
 * being its index in kNames.
 */
#pragma once
// The standard ease curves, normalised: Evaluate(type, 0) is the start and Evaluate(type, 1) the
// end (punch returns to the start). Header-only so the widget tweens share the same curves.
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace platform {

// The values run from 0 without gaps. A new type needs its name at the same position in kNames, a
// larger array size there and a case in Evaluate. Inserting one in the middle also changes the
// number of each later type, which matters to content that stores numbers.
enum class EaseType {
  Linear,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  Spring,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  Punch,
};

namespace Ease {

// The names content and game code use, in enum order.
inline constexpr std::array<std::string_view, 33> kNames = {
    "linear",          "easeInQuad",       "easeOutQuad",    "easeInOutQuad", "easeInCubic",
    "easeOutCubic",    "easeInOutCubic",   "easeInQuart",    "easeOutQuart",  "easeInOutQuart",
    "easeInQuint",     "easeOutQuint",     "easeInOutQuint", "easeInSine",    "easeOutSine",
    "easeInOutSine",   "easeInExpo",       "easeOutExpo",    "easeInOutExpo", "easeInCirc",
    "easeOutCirc",     "easeInOutCirc",    "spring",         "easeInBounce",  "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",    "easeInOutBack", "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch",
};

// The index is not checked, so `type` must be one of the listed values.
inline std::string_view Name(EaseType type) { return kNames[static_cast<std::size_t>(type)]; }

// Case-insensitive ("easeinoutcubic" works too); nullopt for an unknown name.
inline std::optional<EaseType> FromName(std::string_view name) {
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (same(kNames[i], name)) return static_cast<EaseType>(i);
  return std::nullopt;
}

namespace detail {
inline constexpr float kPi = 3.14159265358979f;

inline float InPow(float t, float n) { return std::pow(t, n); }
inline float OutPow(float t, float n) { return 1 - std::pow(1 - t, n); }
inline float InOutPow(float t, float n) {
  // The factor 2^(n-1) makes the halves meet at 0.5: with n = 3 the left side reaches 4 * 0.125 =
  // 0.5 and the right side starts at 1 - 1 / 2.
  return t < 0.5f ? std::pow(2.0f, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal curvature, each moved to its own centre and raised so that they join at
// 1. Because n = d * d, the first reaches 1 at t = 1 / d; the second bottoms out at 0.75 and is
// back at 0.5 * 0.5 + 0.75 = 1 at t = 2 / d. Changing one constant alone breaks the joins.
inline float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// c1 sets how far the curve overshoots, and c3 - c1 = 1 makes it end on 1. The in curve first dips
// below the start, to about -0.088 at t = 0.5; the out curve mirrors this above the end.
inline float Back(float t, bool in, bool out) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1, c2 = c1 * 1.525f;
  if (in && out) {
    float u = 2 * t;
    if (t < 0.5f) return u * u * ((c2 + 1) * u - c2) / 2;
    // Moves u from 1..2 to -1..0, so the second half mirrors the first; both give 0.5 at the
    // middle.
    u -= 2;
    return (u * u * ((c2 + 1) * u + c2) + 2) / 2;
  }
  if (in) return c3 * t * t * t - c1 * t * t;
  float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

inline float Elastic(float t, bool in, bool out) {
  // The ends are returned directly because the fading wave does not land on them: the in formula
  // would start near -0.0005 and the out formula would finish near 1.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (in && out) {
    // One wave takes 4.5 units of 20 * t, or 0.225 of the tween; the single curves below take 3
    // units of 10 * t, or 0.3.
    constexpr float c5 = 2 * kPi / 4.5f;
    float s = std::sin((20 * t - 11.125f) * c5);
    return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2
                    : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
  }
  constexpr float c4 = 2 * kPi / 3;
  if (in) return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * c4);
  return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
}

inline float Expo(float t, bool in, bool out) {
  // 2^-10 is about 0.001 and not 0, so without these two returns the in curve would start with a
  // small jump and the out curve would stop short of 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (in && out)
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
  return in ? std::pow(2.0f, 10 * t - 10) : 1 - std::pow(2.0f, -10 * t);
}

// Needs t in 0..1, or sqrt gets a negative argument. For example, the in curve at 0.6 gives 1 -
// sqrt(0.64) = 0.2.
inline float Circ(float t, bool in, bool out) {
  if (in && out)
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
  return in ? 1 - std::sqrt(1 - t * t) : std::sqrt(1 - (t - 1) * (t - 1));
}
}  // namespace detail

// The eased fraction at t (t is clamped to 0..1).
inline float Evaluate(EaseType type, float t) {
  using namespace detail;
  // Circ depends on this range, and late frames that pass the end simply stay on the final value.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::EaseInQuad:
      return InPow(t, 2);
    case EaseType::EaseOutQuad:
      return OutPow(t, 2);
    case EaseType::EaseInOutQuad:
      return InOutPow(t, 2);
    case EaseType::EaseInCubic:
      return InPow(t, 3);
    case EaseType::EaseOutCubic:
      return OutPow(t, 3);
    case EaseType::EaseInOutCubic:
      return InOutPow(t, 3);
    case EaseType::EaseInQuart:
      return InPow(t, 4);
    case EaseType::EaseOutQuart:
      return OutPow(t, 4);
    case EaseType::EaseInOutQuart:
      return InOutPow(t, 4);
    case EaseType::EaseInQuint:
      return InPow(t, 5);
    case EaseType::EaseOutQuint:
      return OutPow(t, 5);
    case EaseType::EaseInOutQuint:
      return InOutPow(t, 5);
    case EaseType::EaseInSine:
      return 1 - std::cos(t * kPi / 2);
    case EaseType::EaseOutSine:
      return std::sin(t * kPi / 2);
    case EaseType::EaseInOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case EaseType::EaseInExpo:
      return Expo(t, true, false);
    case EaseType::EaseOutExpo:
      return Expo(t, false, true);
    case EaseType::EaseInOutExpo:
      return Expo(t, true, true);
    case EaseType::EaseInCirc:
      return Circ(t, true, false);
    case EaseType::EaseOutCirc:
      return Circ(t, false, true);
    case EaseType::EaseInOutCirc:
      return Circ(t, true, true);
    // A damped overshoot that settles exactly on the end.
    case EaseType::Spring:
      // It first passes 1 at t = 0.2, where the cosine turns negative. The factor 1 - t is exactly
      // 0 at the end, so no rounding error from the cosine remains.
      return 1 - std::exp(-6 * t) * std::cos(2.5f * kPi * t) * (1 - t);
    case EaseType::EaseInBounce:
      return 1 - OutBounce(1 - t);
    case EaseType::EaseOutBounce:
      return OutBounce(t);
    case EaseType::EaseInOutBounce:
      // Two half-height bounces, the first one reversed; they meet at 0.5 because OutBounce(0) is
      // 0.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case EaseType::EaseInBack:
      return Back(t, true, false);
    case EaseType::EaseOutBack:
      return Back(t, false, true);
    case EaseType::EaseInOutBack:
      return Back(t, true, true);
    case EaseType::EaseInElastic:
      return Elastic(t, true, false);
    case EaseType::EaseOutElastic:
      return Elastic(t, false, true);
    case EaseType::EaseInOutElastic:
      return Elastic(t, true, true);
    // Out and back: a shake that ends where it began.
    case EaseType::Punch:
      // Two full sine waves under a falling line: 0.875 at t = 0.125, then -0.625 at t = 0.375.
      return (1 - t) * std::sin(4 * kPi * t);
  }
  // Reached only by a value outside the enum, which then behaves as linear.
  return t;
}

}  // namespace Ease
}  // namespace platform

// Content reads and writes ease types by the names above.
template <>
struct platform::EnumNames<platform::EaseType> {
  static constexpr std::string_view kTypeName = "EaseType";
  // Built from kNames at compile time so the names are listed just once. Lookups through
  // EnumFromName are case-sensitive, unlike Ease::FromName.
  static constexpr auto kEntries = [] {
    std::array<EnumNameEntry<EaseType>, Ease::kNames.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = {static_cast<EaseType>(i), Ease::kNames[i]};
    return entries;
  }();
};
