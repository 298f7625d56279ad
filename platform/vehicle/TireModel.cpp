#include "platform/vehicle/TireModel.h"

#include <algorithm>
#include <cmath>

namespace platform::tire {

float SlipLine::U(float F) const {
  int i = 0;
  if (pieces > 1) i = F < bound[0] ? 0 : F <= bound[1] ? 1 : 2;
  return A[i] - k[i] * F;
}

float SlipLine::ForceAt(float u) const {
  int i = 0;
  if (pieces > 1) i = u >= U(bound[0]) ? 0 : u >= U(bound[1]) ? 1 : 2;
  return (A[i] - u) / k[i];
}

float Grip::Slip(float u) const { return angle ? std::atan(u / vref) : u / vref; }

float Grip::VelocityAt(float slip) const {
  return angle ? vref * std::tan(std::min(slip, 1.55f)) : slip * vref;
}

float Grip::Force(float u) const {
  const float f = curve->Evaluate(Slip(u)) * scale;
  return u >= 0 ? f : -f;
}

namespace {

// Up to its peak a slip-ratio curve is v·t(2 − t) in t = |slip| / peak slip, and on each piece of
// the line the slip is linear in F, so the force that meets the curve there is a root of a
// quadratic: the answer at once, without a search. False when it is not on the rising part (or
// the data is out of the formula's reach); the search then decides.
bool RisingRoot(const SlipLine& line, const Grip& grip, float s, float f0, float& F) {
  const WheelFrictionCurve& curve = *grip.curve;
  const float a = grip.scale * curve.extremumValue;
  const float c = grip.vref * std::max(curve.extremumSlip, 1e-4f);
  if (!(a >= 0) || !(c > 0)) return false;
  for (int i = 0; i < line.pieces; ++i) {
    const float k = line.k[i], alpha = s * line.A[i];
    if (!(k > 0) || !(alpha >= 0)) continue;
    // s·F = (alpha − c·t) / k = a·t(2 − t), with t the slip over the peak slip.
    const float b = 2 * a * k + c;
    const float disc = b * b - 4 * a * k * alpha;
    if (!(disc >= 0)) continue;
    const float t = 2 * alpha / (b + std::sqrt(disc));
    if (!(t >= 0 && t < 1)) continue;
    const float root = s * (alpha - c * t) / k;
    const bool onPiece =
        line.pieces == 1 || (i == 0   ? root < line.bound[0]
                             : i == 1 ? root >= line.bound[0] && root <= line.bound[1]
                                      : root > line.bound[1]);
    const bool withinReach = s > 0 ? root >= 0 && root <= f0 : root <= 0 && root >= f0;
    if (onPiece && withinReach) {
      F = root;
      return true;
    }
  }
  return false;
}

// Up to its peak a slip-angle curve is v·t(2 − t) in t = angle / peak angle, and the angle is
// atan(u / vref) of a slip velocity linear in F: in the angle θ the force meeting the curve is the
// root of g(θ) = (α − vref·tan θ)/k − a·t(2 − t), which falls from α/k > 0 at θ = 0. Newton's
// method kept inside a bracket finds it in a few steps, starting from the root of the same
// equation with tan θ taken as θ (a quadratic, which tan θ ≥ θ puts at or past the root). False
// when there is no root before the peak; the search then decides.
bool RisingAngleRoot(const SlipLine& line, const Grip& grip, float s, float f0, float& F,
                     float& slip) {
  const WheelFrictionCurve& curve = *grip.curve;
  const float a = grip.scale * curve.extremumValue;
  const float peak = std::max(curve.extremumSlip, 1e-4f);
  const float k = line.k[0], alpha = s * line.A[0], vref = grip.vref;
  if (line.pieces != 1 || !(a >= 0) || !(k > 0) || !(alpha > 0) || !(vref > 0) || peak >= 1.55f)
    return false;
  // On the grip's own scale, but no finer than floats resolve: (α − vref·tan θ)/k is a small
  // difference of large terms when the body is heavy (k small), so g is only known to a few
  // units in the last place of α/k.
  const float tolerance = std::max(1e-5f * grip.scale, 1e-6f * alpha / k);
  auto g = [&](float theta, float tangent) {
    const float t = theta / peak;
    return (alpha - vref * tangent) / k - a * t * (2 - t);
  };
  const float c2 = a / (peak * peak), c1 = vref / k + 2 * a / peak, c0 = alpha / k;
  const float disc = c1 * c1 - 4 * c2 * c0;
  float theta = disc >= 0 ? 2 * c0 / (c1 + std::sqrt(disc)) : peak;
  if (!(theta < peak)) {
    if (g(peak, std::tan(peak)) > 0) return false;  // still short of the curve at its peak
    theta = 0.5f * peak;
  }
  float lo = 0, hi = peak, tangent = std::tan(theta);
  for (int i = 0; i < 16; ++i) {
    const float value = g(theta, tangent);
    if (std::fabs(value) <= tolerance) break;
    (value > 0 ? lo : hi) = theta;
    const float slope = -vref * (1 + tangent * tangent) / k - 2 * a / peak * (1 - theta / peak);
    float next = theta - value / slope;
    if (next == theta) break;  // as close as floats get
    if (!(next > lo && next < hi)) next = 0.5f * (lo + hi);
    theta = next;
    tangent = std::tan(theta);
  }
  F = s * std::clamp((alpha - vref * tangent) / k, 0.0f, s * f0);
  slip = s * theta;
  return true;
}

}  // namespace

float SolveForce(const SlipLine& line, const Grip& grip) { return Solve(line, grip).force; }

Solution Solve(const SlipLine& line, const Grip& grip) {
  const float f0 = line.ForceAt(0);  // the force that would leave the wheel rolling
  if (!(std::fabs(f0) > 0) || !std::isfinite(f0) || grip.scale <= 0)
    return {0, grip.Slip(line.U(0))};
  const float s = f0 > 0 ? 1.0f : -1.0f;
  const float tolerance = 1e-4f * std::max(std::fabs(f0), grip.scale);
  if (Solution a; grip.angle && RisingAngleRoot(line, grip, s, f0, a.force, a.slip)) return a;
  auto solved = [&](float F) { return Solution{F, grip.Slip(line.U(F))}; };
  if (float F; !grip.angle && RisingRoot(line, grip, s, f0, F)) return solved(F);
  // phi > 0 at f0 and <= 0 at F = 0; its roots are the consistent forces.
  auto phi = [&](float F) { return s * (F - grip.Force(line.U(F))); };
  auto within = [&](float F) { return s > 0 ? std::clamp(F, 0.0f, f0) : std::clamp(F, f0, 0.0f); };
  // False position with the Illinois fix: phi(near) > 0 >= phi(far), the bracket always shrinks.
  // Takes phi at both ends, so no end is evaluated twice.
  auto bisect = [&](float near, float pn, float far, float pf) {
    int kept = 0;
    for (int i = 0; i < 30 && std::fabs(far - near) > tolerance; ++i) {
      const float mid = pn - pf > 0 ? (near * -pf + far * pn) / (pn - pf) : 0.5f * (near + far);
      const float pm = phi(mid);
      if (std::fabs(pm) < tolerance) return mid;
      if (pm > 0) {
        near = mid, pn = pm;
        if (kept == 1) pf *= 0.5f;
        kept = 1;
      } else {
        far = mid, pf = pm;
        if (kept == -1) pn *= 0.5f;
        kept = -1;
      }
    }
    return 0.5f * (near + far);
  };
  // At f0 the wheel rolls: no slip, no grip, so phi is |f0| there without evaluating the curve.
  // Up to the peak the curve rises, so the root there (if any) is the only one.
  const float atPeak = within(line.ForceAt(s * grip.VelocityAt(grip.curve->extremumSlip)));
  const float peakPhi = phi(atPeak);
  if (peakPhi <= 0) return solved(bisect(f0, std::fabs(f0), atPeak, peakPhi));
  // Past the peak grip falls off: take the first root met on the way out.
  const float atTail =
      within(line.ForceAt(s * grip.VelocityAt(std::max(grip.curve->asymptoteSlip, 0.0f))));
  float previous = atPeak, previousPhi = peakPhi;
  for (int i = 1; i <= 8; ++i) {
    const float F = atPeak + (atTail - atPeak) * float(i) / 8;
    const float p = phi(F);
    if (p <= 0) return solved(bisect(previous, previousPhi, F, p));
    previous = F, previousPhi = p;
  }
  return solved(bisect(atTail, phi(atTail), 0, phi(0)));
}

Forces Combine(float slipRatio, float slipAngle, const Grip& longitudinal, const Grip& lateral) {
  const float nx = slipRatio / std::max(longitudinal.curve->extremumSlip, 1e-4f);
  const float ny = slipAngle / std::max(lateral.curve->extremumSlip, 1e-4f);
  const float combined = std::sqrt(nx * nx + ny * ny);  // slips over their peaks: no overflow
  if (!(combined > 0)) return {};
  const float inverse = 1 / combined;
  auto share = [&](float n, const Grip& grip) {
    const float f = std::fabs(n) * inverse * grip.curve->EvaluateInPeaks(combined) * grip.scale;
    return n < 0 ? -f : f;
  };
  return {share(nx, longitudinal), share(ny, lateral)};
}

float Spin::After(float F) const {
  const float perInertia = dt / inertia;
  const float x = omega + perInertia * (drive - F * radius);
  const float hold = perInertia * std::max(brake, 0.0f);
  return x > hold ? x - hold : x < -hold ? x + hold : 0;
}

SlipLine LongitudinalLine(const Spin& w, float roadSpeed, float mass) {
  // Spin before the brake: c0 - c1·F. The brake holds it at 0 while |c0 - c1·F| <= hold.
  const float perInertia = w.dt / w.inertia;
  const float c0 = w.omega + perInertia * w.drive;
  const float c1 = perInertia * w.radius;
  const float hold = perInertia * std::max(w.brake, 0.0f);
  const float body = w.dt / mass;
  SlipLine line;
  line.pieces = 3;
  line.bound[0] = (c0 - hold) / c1;
  line.bound[1] = (c0 + hold) / c1;
  line.A[0] = w.radius * (c0 - hold) - roadSpeed;
  line.A[1] = -roadSpeed;
  line.A[2] = w.radius * (c0 + hold) - roadSpeed;
  line.k[0] = line.k[2] = w.radius * c1 + body;
  line.k[1] = body;
  return line;
}

SlipLine LateralLine(float lateralSpeed, float mass, float dt) {
  SlipLine line;
  line.A[0] = -lateralSpeed;
  line.k[0] = dt / mass;
  return line;
}

}  // namespace platform::tire
