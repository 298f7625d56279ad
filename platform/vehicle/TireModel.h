#pragma once
// The tyre force of one step, solved implicitly: the force F that the grip curve gives for the
// slip the contact has after F has acted for the step. Solving for the end-of-step slip keeps
// light wheels and stiff curves stable at any speed (no shake at rest, no false wheel spin), and
// the root nearest to rolling is taken, so a tyre grips while it can and slides once it cannot.
#include "platform/vehicle/WheelFrictionCurve.h"

namespace platform::tire {

// The contact's slip velocity after a force F acts for one step: u(F) = A - k·F on up to three
// pieces in rising F (wheel turning forwards, held by its brake, turning backwards).
struct SlipLine {
  int pieces = 1;
  float A[3] = {0, 0, 0};
  float k[3] = {1, 1, 1};
  float bound[2] = {0, 0};  // the F where piece 0 ends and where piece 2 starts
  float U(float F) const;
  float ForceAt(float u) const;  // the F with U(F) = u
};

// Grip against slip velocity: slip is u / vref (a ratio) or atan(u / vref) (an angle).
struct Grip {
  const WheelFrictionCurve* curve = nullptr;
  float scale = 0;  // stiffness × load
  float vref = 1;
  bool angle = false;
  float Slip(float u) const;
  float VelocityAt(float slip) const;
  float Force(float u) const;
};

float SolveForce(const SlipLine& line, const Grip& grip);
// The same force with the slip the contact is left with under it.
struct Solution {
  float force = 0, slip = 0;
};
Solution Solve(const SlipLine& line, const Grip& grip);

// The friction ellipse. Each slip is taken over its curve's peak slip; the two make one combined
// slip, at which each direction's curve is read and given that direction's share. So the forces
// are continuous in the slips, match each curve when the other slip is 0, and together never pass
// the ellipse of the two peaks: a tyre past its peak in one direction has less in the other.
struct Forces {
  float longitudinal = 0, lateral = 0;
};
Forces Combine(float slipRatio, float slipAngle, const Grip& longitudinal, const Grip& lateral);

// The wheel's spin against the road: drive and brake torques, the tyre force F acting back on it.
struct Spin {
  float omega = 0;  // rad/s, positive rolling forwards
  float radius = 0.5f;
  float inertia = 1;  // kg·m²
  float drive = 0;    // N·m
  float brake = 0;    // N·m, only ever resists the turning
  float dt = 0.02f;
  float After(float F) const;  // the spin after the step
};

// Slip velocity of a wheel rolling on a road whose speed under it (after F) is roadSpeed +
// F·dt/mass.
SlipLine LongitudinalLine(const Spin& spin, float roadSpeed, float mass);
// Slip velocity of a contact sliding sideways at lateralSpeed (after F: lateralSpeed + F·dt/mass).
SlipLine LateralLine(float lateralSpeed, float mass, float dt);

}  // namespace platform::tire
