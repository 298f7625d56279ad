/*
 * Finds the first key at or above the rpm and interpolates from the key before it.
 */
#include "lapRace/TorqueCurve.h"

namespace game {

float TorqueCurve::Evaluate(float rpm) const {
  if (keys.empty()) return 0;
  if (rpm <= keys.front().rpm) return keys.front().torque;
  for (size_t k = 1; k < keys.size(); ++k) {
    const TorqueKey& a = keys[k - 1];
    const TorqueKey& b = keys[k];
    if (rpm > b.rpm) continue;
    const float span = b.rpm - a.rpm;
    // Keys 1000/200 and 2000/300 give 250 at 1500 rpm.
    return span > 0 ? a.torque + (b.torque - a.torque) * (rpm - a.rpm) / span : b.torque;
  }
  return keys.back().torque;
}

}  // namespace game
