#pragma once
// A smooth path through waypoints, in the path object's own space (it moves and turns with its
// object). Distances are along the path in the object's units (world units when it is unscaled).
//
// Hermite: each segment leaves a waypoint along its tangent and reaches the next one along that
// one's tangent (the tangent is the handle length); zero tangents give straight segments.
// CatmullRom: tangents come from the neighbouring waypoints; the path's own are ignored.
// A looped path closes from the last waypoint back to the first.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/text/EnumNames.h"

namespace platform {

struct SplineWaypoint {
  SplineWaypoint() = default;
  SplineWaypoint(Vector3 position, Vector3 tangent = {}, float roll = 0)
      : position(position), tangent(tangent), roll(roll) {}

  Vector3 position;
  Vector3 tangent;
  float roll = 0;  // degrees about the path's direction

  void Fields(FieldVisitor& v) {
    Field(v, "position", position);
    Field(v, "tangent", tangent);
    Field(v, "roll", roll);
  }
};

enum class SplineInterpolation { Hermite, CatmullRom };

class SplinePath final : public Component {
  COMPONENT(SplinePath)

 public:
  const std::vector<SplineWaypoint>& waypoints() const { return waypoints_; }
  void set_waypoints(std::vector<SplineWaypoint> waypoints);
  bool looped() const { return looped_; }
  void set_looped(bool looped);
  SplineInterpolation interpolation() const { return interpolation_; }
  void set_interpolation(SplineInterpolation interpolation);
  // Samples per segment for lengths and searches (1..200).
  int resolution() const { return resolution_; }
  void set_resolution(int samples);

  int segmentCount() const;
  float pathLength() const;
  // Into [0, length): wrapped on a looped path, clamped on an open one.
  float StandardizeDistance(float distance) const;

  Vector3 EvaluatePositionAtDistance(float distance) const;        // world
  Vector3 EvaluateTangentAtDistance(float distance) const;         // world, unit length
  Quaternion EvaluateOrientationAtDistance(float distance) const;  // world, with roll
  // Distance along the path of the point on it nearest to `world`.
  float FindClosestDistance(Vector3 world) const;

  // Local position and derivative at path unit t (0 at the first waypoint, i at waypoint i).
  Vector3 LocalPositionAtUnit(float t) const;
  Vector3 LocalTangentAtUnit(float t) const;

  void Fields(FieldVisitor& v) override;

 private:
  struct Segment {
    int index;
    float u;
  };
  Segment SegmentAt(float t) const;
  const SplineWaypoint& Waypoint(int i) const;  // wraps on a looped path, clamps on an open one
  float UnitAtDistance(float distance) const;
  void Build() const;

  std::vector<SplineWaypoint> waypoints_;
  bool looped_ = false;
  SplineInterpolation interpolation_ = SplineInterpolation::Hermite;
  int resolution_ = 20;

  // Sampled at units k / resolution: local positions and the distance from the start.
  mutable std::vector<Vector3> samples_;
  mutable std::vector<float> distances_;
  mutable bool dirty_ = true;
};

}  // namespace platform

ENUM_NAMES(platform::SplineInterpolation, {platform::SplineInterpolation::Hermite, "Hermite"},
           {platform::SplineInterpolation::CatmullRom, "CatmullRom"})
