/*
 * Turns a slip of either sign into a grip value from two joined pieces, both working on the slip's
 * magnitude.
 */
#include "platform/vehicle/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  const float ext = std::max(extremumSlip, 1e-4f);
  if (s < ext) {
    const float t = s / ext;
    return extremumValue * t * (2 - t);  // flat at the peak, so grip never jumps
  }
  // Also keeps a zero or negative span out of the division below when the asymptote does not lie
  // past the peak.
  if (s >= asymptoteSlip || asymptoteSlip <= ext) return asymptoteValue;
  const float t = (s - ext) / (asymptoteSlip - ext);
  return extremumValue + (asymptoteValue - extremumValue) * t * t * (3 - 2 * t);
}

float WheelFrictionCurve::EvaluateInPeaks(float t) const {
  const float a = std::fabs(t);
  if (a < 1) return extremumValue * a * (2 - a);
  return Evaluate(a * std::max(extremumSlip, 1e-4f));
}

}  // namespace platform
