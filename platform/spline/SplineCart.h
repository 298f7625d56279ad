#pragma once
// Rides a spline path: moves `speed` distance units per second of game time and sits on the
// path at `position` (a distance along it), facing along it. On a looped path it wraps around;
// on an open one it stops at the end (or at the start, going backwards).
#include "platform/spline/SplinePath.h"

namespace platform {

class SplineCart final : public Behaviour {
  COMPONENT(SplineCart)

 public:
  Ref<SplinePath> path;
  float speed = 0;
  float position = 0;

  // Moves the cart to `distance` now.
  void SetPosition(float distance);
  // At the end of an open path (position/length reaches 1).
  bool atEnd() const;

  void Start() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Place();
};

}  // namespace platform
