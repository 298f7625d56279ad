#pragma once
// Tyre grip by slip: rises smoothly from 0 to the extremum, eases down to the asymptote and stays
// there. The force is curve(slip) × stiffness × load. Forward slip is a slip ratio (contact speed
// difference over road speed); sideways slip is the slip angle in radians.
#include "platform/scene/FieldVisitor.h"

namespace platform {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  // The curve's value (not yet times stiffness) at a slip of either sign.
  float Evaluate(float slip) const;
  // The same at t times the extremum slip.
  float EvaluateInPeaks(float t) const;

  void Fields(FieldVisitor& v) {
    Field(v, "extremumSlip", extremumSlip);
    Field(v, "extremumValue", extremumValue);
    Field(v, "asymptoteSlip", asymptoteSlip);
    Field(v, "asymptoteValue", asymptoteValue);
    Field(v, "stiffness", stiffness);
  }
  bool operator==(const WheelFrictionCurve&) const = default;
};

}  // namespace platform
