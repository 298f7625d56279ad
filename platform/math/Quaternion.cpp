/*
 * Builds, combines and blends rotations, mostly computing in double and narrowing to float at the
 * end. Results that may drift from unit length go through Normalised. LookRotation builds an
 * orthonormal basis for FromBasis and falls back on FromToRotation when up gives no sideways
 * direction. Slerp and Lerp clamp t and hand over to their unclamped forms, while RotateTowards
 * turns the result of Angle into a slerp fraction.
 */
#include "platform/math/Quaternion.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

Quaternion Normalised(double x, double y, double z, double w) {
  double n = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to have a direction, so identity stands in for a division by almost zero.
  if (n < 1e-12) return Quaternion::identity;
  return {float(x / n), float(y / n), float(z / n), float(w / n)};
}

// From an orthonormal basis given as the columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  double m00 = r.x, m01 = u.x, m02 = f.x;
  double m10 = r.y, m11 = u.y, m12 = f.y;
  double m20 = r.z, m21 = u.z, m22 = f.z;
  double trace = m00 + m11 + m22;
  // In each branch s is four times the component written as 0.25 * s. Choosing by trace, then by
  // largest diagonal entry, keeps that divisor well above zero. A half turn about y has diagonal
  // -1, 1, -1: the trace is -1, the m11 branch gives s = 4, and the result is (0, 1, 0, 0).
  if (trace > 0) {
    double s = std::sqrt(trace + 1.0) * 2;
    return Normalised((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
  }
  if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
    return Normalised(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  }
  if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
    return Normalised((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
  }
  double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
  return Normalised((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

// Any unit vector at right angles to v.
Vector3 Perpendicular(Vector3 v) {
  Vector3 c = Vector3::Cross(Vector3::right, v);
  // The first cross product vanishes when v lies along x; y is then certain to be well off v.
  if (c.sqrMagnitude() < 1e-6f) c = Vector3::Cross(Vector3::up, v);
  return c.normalized();
}

float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  // Test again after narrowing: -1e-9 becomes 359.999999999, which rounds to 360.0f and would
  // break the [0, 360) range.
  float f = float(r);
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

// Expects a unit quaternion; nothing is normalised here, so any other length distorts the vector
// instead of just turning it.
Vector3 Quaternion::operator*(Vector3 v) const {
  // v + 2w(q x v) + 2 q x (q x v), with q the vector part.
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::normalized() const { return Normalised(x, y, z, w); }

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n < 1e-12) return Vector3::zero;
  // Dividing by the squared length makes the matrix entries right for a quaternion that is not
  // quite unit.
  double s = 2.0 / n;
  // Rotation matrix entries used by the y-x-z decomposition.
  double m00 = 1 - s * (qy * qy + qz * qz);
  double m02 = s * (qx * qz + qy * qw);
  double m10 = s * (qx * qy + qz * qw);
  double m11 = 1 - s * (qx * qx + qz * qz);
  double m12 = s * (qy * qz - qx * qw);
  double m20 = s * (qx * qz - qy * qw);
  double m22 = 1 - s * (qx * qx + qy * qy);
  // This is never negative, so pitch comes out in -90..90 before wrapping; a pitch of -30 is
  // returned as 330.
  double cosX = std::hypot(m02, m22);
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  if (cosX > 1e-6) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {  // looking straight up or down: roll folds into yaw
    // With roll taken as zero the first matrix column is (cos yaw, 0, -sin yaw), which still holds
    // the yaw when m02 and m22 have both shrunk to nothing.
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // Quaternions store sines and cosines of half the angle: Euler(0, 90, 0) uses 45 degrees and
  // gives about (0, 0.707, 0, 0.707).
  double hx = ex * kDeg2Rad * 0.5, hy = ey * kDeg2Rad * 0.5, hz = ez * kDeg2Rad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz expanded.
  return Normalised(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                    cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 a = axis.normalized();
  // The axis may have any length, but normalized() returns zero for one that is too short, and
  // that means no turn.
  if (a == Vector3::zero) return identity;
  double h = degrees * kDeg2Rad * 0.5;
  double s = std::sin(h);
  return Normalised(a.x * s, a.y * s, a.z * s, std::cos(h));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  Vector3 r = Vector3::Cross(up, f);
  // The squared length also falls below the limit when up itself is tiny, since up is not
  // normalised first.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);  // up along forward
  r = r.normalized();
  // f and r are already unit and perpendicular, so u is unit without another normalisation.
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
  if (d <= -1.0 + 1e-6) {  // opposite: half a turn about any perpendicular axis
    Vector3 p = Perpendicular(a);
    // w is the cosine of half the angle, hence 0 for 180 degrees.
    return {p.x, p.y, p.z, 0.0f};
  }
  double cx = double(a.y) * b.z - double(a.z) * b.y;
  double cy = double(a.z) * b.x - double(a.x) * b.z;
  double cz = double(a.x) * b.y - double(a.y) * b.x;
  // (cross, 1 + dot) points along the half-angle quaternion, so normalising is enough and no
  // trigonometry is needed. From x to y it is (0, 0, 1, 1), which becomes a 90 degree turn about
  // z. For opposite vectors all four parts vanish, hence the branch above.
  return Normalised(cx, cy, cz, 1.0 + d);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  double n = double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w;
  if (n < 1e-12) return identity;
  // Conjugate over squared length: a true inverse for non-unit input too, whose result is then not
  // unit either.
  return {float(-q.x / n), float(-q.y / n), float(-q.z / n), float(q.w / n)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Relative rotation conj(a) * b; atan2 of its parts stays exact near 0 where acos does not.
  double ax = -a.x, ay = -a.y, az = -a.z, aw = a.w;
  double rx = aw * b.x + ax * b.w + ay * b.z - az * b.y;
  double ry = aw * b.y + ay * b.w + az * b.x - ax * b.z;
  double rz = aw * b.z + az * b.w + ax * b.y - ay * b.x;
  double rw = aw * b.w - ax * b.x - ay * b.y - az * b.z;
  double v = std::sqrt(rx * rx + ry * ry + rz * rz);
  // q and -q are the same rotation; fabs makes them compare as 0 degrees apart, not 360, and keeps
  // the result within 0..180.
  return float(2.0 * std::atan2(v, std::fabs(rw)) * kRad2Deg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  double d = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
  double sign = 1.0;
  if (d < 0) {  // take the short way round
    d = -d;
    sign = -1.0;
  }
  double wa, wb;
  if (d > 0.9995) {  // nearly equal: a straight blend is exact enough and avoids 0/0
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(d);
    double st = std::sin(theta);
    // theta is half the rotation angle between a and b. For rotations 90 degrees apart and t =
    // 0.5, both weights are sin(22.5) / sin(45), about 0.541.
    wa = std::sin((1.0 - t) * theta) / st;
    wb = std::sin(t * theta) / st;
  }
  wb *= sign;
  return Normalised(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                    wa * a.w + wb * b.w);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating the weight of b stands for blending towards -b, the same rotation on the nearer side.
  double wb = Dot(a, b) < 0 ? -double(t) : double(t);
  double wa = 1.0 - t;
  return Normalised(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                    wa * a.w + wb * b.w);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Avoids dividing by zero below. Otherwise the step is a fraction of the whole turn: 30 degrees
  // of a 90 degree gap gives t = 1/3, and the cap at 1 prevents overshoot.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace platform
