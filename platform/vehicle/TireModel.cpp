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

}  // namespace

float SolveForce(const SlipLine& line, const Grip& grip) {
  const float f0 = line.ForceAt(0);  // the force that would leave the wheel rolling
  if (!(std::fabs(f0) > 0) || !std::isfinite(f0) || grip.scale <= 0) return 0;
  const float s = f0 > 0 ? 1.0f : -1.0f;
  if (float F; !grip.angle && RisingRoot(line, grip, s, f0, F)) return F;
  // phi > 0 at f0 and <= 0 at F = 0; its roots are the consistent forces.
  auto phi = [&](float F) { return s * (F - grip.Force(line.U(F))); };
  auto within = [&](float F) { return s > 0 ? std::clamp(F, 0.0f, f0) : std::clamp(F, f0, 0.0f); };
  // False position with the Illinois fix: phi(near) > 0 >= phi(far), the bracket always shrinks.
  const float tolerance = 1e-4f * std::max(std::fabs(f0), grip.scale);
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
  if (peakPhi <= 0) return bisect(f0, std::fabs(f0), atPeak, peakPhi);
  // Past the peak grip falls off: take the first root met on the way out.
  const float atTail =
      within(line.ForceAt(s * grip.VelocityAt(std::max(grip.curve->asymptoteSlip, 0.0f))));
  float previous = atPeak, previousPhi = peakPhi;
  for (int i = 1; i <= 8; ++i) {
    const float F = atPeak + (atTail - atPeak) * float(i) / 8;
    const float p = phi(F);
    if (p <= 0) return bisect(previous, previousPhi, F, p);
    previous = F, previousPhi = p;
  }
  return bisect(atTail, phi(atTail), 0, phi(0));
}

Forces Combine(float slipRatio, float slipAngle, const Grip& longitudinal, const Grip& lateral) {
  const float nx = slipRatio / std::max(longitudinal.curve->extremumSlip, 1e-4f);
  const float ny = slipAngle / std::max(lateral.curve->extremumSlip, 1e-4f);
  const float combined = std::sqrt(nx * nx + ny * ny);  // slips over their peaks: no overflow
  if (!(combined > 0)) return {};
  auto share = [combined](float n, const Grip& grip) {
    const WheelFrictionCurve& curve = *grip.curve;
    const float f = std::fabs(n) / combined *
                    curve.Evaluate(combined * std::max(curve.extremumSlip, 1e-4f)) * grip.scale;
    return n < 0 ? -f : f;
  };
  return {share(nx, longitudinal), share(ny, lateral)};
}

float Spin::After(float F) const {
  const float x = omega + dt / inertia * (drive - F * radius);
  const float hold = dt * std::max(brake, 0.0f) / inertia;
  return x > hold ? x - hold : x < -hold ? x + hold : 0;
}

SlipLine LongitudinalLine(const Spin& w, float roadSpeed, float mass) {
  // Spin before the brake: c0 - c1·F. The brake holds it at 0 while |c0 - c1·F| <= hold.
  const float c0 = w.omega + w.dt * w.drive / w.inertia;
  const float c1 = w.dt * w.radius / w.inertia;
  const float hold = w.dt * std::max(w.brake, 0.0f) / w.inertia;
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
