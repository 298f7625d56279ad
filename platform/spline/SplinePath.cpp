/*
 * Evaluates a curve through waypoints by distance travelled. The curve itself is defined over a
 * unit t, one whole number per segment, so Build samples it into a table of local points and
 * running distances, and UnitAtDistance uses that table to turn a distance into t. The table is
 * built on first need after a change: whatever alters the waypoints, loop, interpolation or
 * resolution must set dirty_. Since samples are in local space, moving the object does not outdate
 * them.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"

namespace platform {

void SplinePath::set_waypoints(std::vector<SplineWaypoint> waypoints) {
  waypoints_ = std::move(waypoints);
  dirty_ = true;
}
void SplinePath::set_looped(bool looped) {
  looped_ = looped;
  dirty_ = true;
}
void SplinePath::set_interpolation(SplineInterpolation interpolation) {
  interpolation_ = interpolation;
  dirty_ = true;
}
void SplinePath::set_resolution(int samples) {
  // At least 1, because sample units are divided by the resolution.
  resolution_ = std::clamp(samples, 1, 200);
  dirty_ = true;
}

int SplinePath::segmentCount() const {
  int n = static_cast<int>(waypoints_.size());
  if (n < 2) return 0;
  // A loop has one more segment, from the last waypoint back to the first.
  return looped_ ? n : n - 1;
}

const SplineWaypoint& SplinePath::Waypoint(int i) const {
  int n = static_cast<int>(waypoints_.size());
  // Adding n turns a negative remainder positive: with 4 waypoints, -1 gives 3 and 4 gives 0.
  // Either branch needs at least one waypoint.
  if (looped_) return waypoints_[((i % n) + n) % n];
  return waypoints_[std::clamp(i, 0, n - 1)];
}

// Needs at least one segment, which callers check. With 3 segments, t = 1.25 gives segment 1 at u
// = 0.25, and t = 3 gives segment 2 at u = 1, not a segment 3 that does not exist.
SplinePath::Segment SplinePath::SegmentAt(float t) const {
  int segments = segmentCount();
  t = std::clamp(t, 0.0f, float(segments));
  int index = std::min(static_cast<int>(std::floor(t)), segments - 1);
  return {index, t - index};
}

Vector3 SplinePath::LocalPositionAtUnit(float t) const {
  if (waypoints_.empty()) return Vector3::zero;
  if (segmentCount() == 0) return waypoints_[0].position;
  auto [i, u] = SegmentAt(t);
  if (interpolation_ == SplineInterpolation::CatmullRom) {
    Vector3 p0 = Waypoint(i - 1).position, p1 = Waypoint(i).position, p2 = Waypoint(i + 1).position,
            p3 = Waypoint(i + 2).position;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * (u * u * u));
  }
  const SplineWaypoint &a = Waypoint(i), &b = Waypoint(i + 1);
  // Cubic Bezier control points: the handles lie one tangent after a and one tangent before b.
  Vector3 c0 = a.position, c1 = a.position + a.tangent, c2 = b.position - b.tangent,
          c3 = b.position;
  float v = 1 - u;
  return c0 * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + c3 * (u * u * u);
}

Vector3 SplinePath::LocalTangentAtUnit(float t) const {
  if (segmentCount() == 0) return Vector3::zero;
  auto [i, u] = SegmentAt(t);
  Vector3 d;
  if (interpolation_ == SplineInterpolation::CatmullRom) {
    Vector3 p0 = Waypoint(i - 1).position, p1 = Waypoint(i).position, p2 = Waypoint(i + 1).position,
            p3 = Waypoint(i + 2).position;
    d = 0.5f * ((p2 - p0) + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (2 * u) +
                (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * (3 * u * u));
  } else {
    const SplineWaypoint &a = Waypoint(i), &b = Waypoint(i + 1);
    Vector3 c0 = a.position, c1 = a.position + a.tangent, c2 = b.position - b.tangent,
            c3 = b.position;
    float v = 1 - u;
    d = (c1 - c0) * (3 * v * v) + (c2 - c1) * (6 * v * u) + (c3 - c2) * (3 * u * u);
  }
  // Zero handles stop the curve dead at a waypoint; its way on is the chord.
  if (d.sqrMagnitude() < 1e-10f) d = Waypoint(i + 1).position - Waypoint(i).position;
  return d;
}

void SplinePath::Build() const {
  if (!dirty_) return;
  samples_.clear();
  distances_.clear();
  // Two segments at resolution 20 make 41 samples, as both ends are included. Distances add up
  // straight chords between samples, so a higher resolution follows the curve more closely.
  int count = segmentCount() * resolution_;
  for (int k = 0; k <= count; ++k) {
    samples_.push_back(LocalPositionAtUnit(float(k) / resolution_));
    distances_.push_back(
        k == 0 ? 0.0f : distances_.back() + Vector3::Distance(samples_[k - 1], samples_[k]));
  }
  dirty_ = false;
}

float SplinePath::pathLength() const {
  Build();
  return distances_.empty() ? 0.0f : distances_.back();
}

float SplinePath::StandardizeDistance(float distance) const {
  float length = pathLength();
  // A path without length has no place to wrap or clamp to, and NaN or infinity would spread into
  // the cart's transform.
  if (length <= 0 || !std::isfinite(distance)) return 0;
  if (!looped_) return std::clamp(distance, 0.0f, length);
  // fmod keeps the sign of its input: at length 10, 23 gives 3, while -3 stays -3 and becomes 7.
  float d = std::fmod(distance, length);
  return d < 0 ? d + length : d;
}

float SplinePath::UnitAtDistance(float distance) const {
  Build();
  if (distances_.size() < 2) return 0;
  float d = StandardizeDistance(distance);
  auto upper = std::upper_bound(distances_.begin(), distances_.end(), d);
  // k is the sample at or before d, held back so that k + 1 exists. With distances 0, 3, 5 and
  // resolution 2, d = 4 gives k = 1 and frac 0.5, so t = 0.75; d = 5 gives k = 1 and frac 1, so t
  // = 1.
  std::size_t k = std::clamp<std::size_t>(upper - distances_.begin(), 1, distances_.size() - 1) - 1;
  float span = distances_[k + 1] - distances_[k];
  float frac = span > 0 ? (d - distances_[k]) / span : 0;
  return (float(k) + frac) / resolution_;
}

Vector3 SplinePath::EvaluatePositionAtDistance(float distance) const {
  return transform().TransformPoint(LocalPositionAtUnit(UnitAtDistance(distance)));
}

Vector3 SplinePath::EvaluateTangentAtDistance(float distance) const {
  Vector3 local = LocalTangentAtUnit(UnitAtDistance(distance));
  // No direction is left when there are no segments or the neighbouring waypoints coincide, so the
  // object's own forward stands in.
  if (local.sqrMagnitude() < 1e-12f) return transform().forward();
  return transform().TransformDirection(local).normalized();
}

Quaternion SplinePath::EvaluateOrientationAtDistance(float distance) const {
  float t = UnitAtDistance(distance);
  float roll = 0;
  if (segmentCount() > 0) {
    auto [i, u] = SegmentAt(t);
    // Roll is blended as a plain number, not the short way round: halfway from 350 to 10 it is
    // 180.
    roll = Waypoint(i).roll + (Waypoint(i + 1).roll - Waypoint(i).roll) * u;
  }
  Vector3 forward = EvaluateTangentAtDistance(distance);
  // Multiplied on the right, the roll turns about the path's direction, not the world's z axis.
  return Quaternion::LookRotation(forward, transform().up()) * Quaternion::Euler(0, 0, roll);
}

float SplinePath::FindClosestDistance(Vector3 world) const {
  Build();
  if (samples_.size() < 2) return 0;
  Vector3 p = transform().InverseTransformPoint(world);
  float best = INFINITY, bestDistance = 0;
  for (std::size_t k = 0; k + 1 < samples_.size(); ++k) {
    Vector3 a = samples_[k], ab = samples_[k + 1] - a;
    float len2 = ab.sqrMagnitude();
    // Projects p onto the chord and holds the result within its ends. From (0,0,0) to (4,0,0), p =
    // (1,2,0) gives s = 4/16 = 0.25; if the chord covers distances 10 to 14, the answer is 11.
    // Coinciding samples use s = 0 to avoid dividing by zero.
    float s = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    float gap = (a + ab * s - p).sqrMagnitude();
    // On a tie the earlier distance along the path wins.
    if (gap < best) {
      best = gap;
      bestDistance = distances_[k] + (distances_[k + 1] - distances_[k]) * s;
    }
  }
  return bestDistance;
}

void SplinePath::Fields(FieldVisitor& v) {
  Field(v, "waypoints", waypoints_);
  Field(v, "looped", looped_);
  Field(v, "interpolation", interpolation_);
  Field(v, "resolution", resolution_);
  // The visitor may have written any of them (loading, cloning).
  resolution_ = std::clamp(resolution_, 1, 200);
  dirty_ = true;
}

}  // namespace platform
