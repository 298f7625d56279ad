/*
 * Maps plain numbers to ratings and display text without touching any state, so each function can
 * be called at any time.
 */
#include "challenges/ModeRules.h"

#include <cmath>

#include "core/Prelude.h"
#include "platform/math/Mathf.h"
#include "platform/text/NumberFormat.h"

namespace game {

ShiftRating RateShift(float fill) {
  // Compared as floats: a fill of exactly 0.8f is a good shift, not a perfect one.
  if (fill > 0.9f) return ShiftRating::Late;
  // The tests run from the highest limit down, so each needs only its lower bound: 0.95 is Late,
  // 0.85 Perfect, 0.7 Good and 0.6f itself Early.
  if (fill > 0.8f) return ShiftRating::Perfect;
  if (fill > 0.6f) return ShiftRating::Good;
  return ShiftRating::Early;
}

const char* ShiftRatingText(ShiftRating rating) {
  switch (rating) {
    case ShiftRating::Late:
      return "Late Shifting";
    case ShiftRating::Perfect:
      return "Perfect Shifting";
    case ShiftRating::Good:
      return "Good Shifting";
    case ShiftRating::Early:
      break;
  }
  return "Early Shifting";
}

// At a multiplier of 1, a speed of 99.4 reads "100" here but "99" in TooSlowSpeedText.
std::string CapturedSpeedText(float speed, float mileMultiplier) {
  return Format(std::ceil(speed * mileMultiplier), "#");
}

std::string RequiredSpeedText(float requiredSpeed, float mileMultiplier) {
  return Format(RoundHalfEven(requiredSpeed * mileMultiplier), "#");
}

std::string TooSlowSpeedText(float speed, float mileMultiplier) {
  return Format(std::floor(speed * mileMultiplier), "#");
}

}  // namespace game
