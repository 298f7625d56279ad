/*
 * Moves an object along a spline path by a distance that grows with speed and game time. Start,
 * Update and SetPosition all end in Place, which without a path does nothing.
 */
#include "platform/spline/SplineCart.h"

#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Transform.h"

namespace platform {

void SplineCart::SetPosition(float distance) {
  position = distance;
  Place();
}

bool SplineCart::atEnd() const {
  return path && !path->looped() && path->pathLength() > 0 && position >= path->pathLength();
}

void SplineCart::Start() { Place(); }

void SplineCart::Update() {
  if (!path) return;
  position += speed * Time::deltaTime();
  Place();
}

void SplineCart::Place() {
  if (!path) return;
  // Writing the result back keeps position in range: on a looped path of length 10, 10.5 becomes
  // 0.5.
  position = path->StandardizeDistance(position);
  transform().SetPositionAndRotation(path->EvaluatePositionAtDistance(position),
                                     path->EvaluateOrientationAtDistance(position));
}

void SplineCart::Fields(FieldVisitor& v) {
  Field(v, "path", path);
  Field(v, "speed", speed);
  Field(v, "position", position);
}

}  // namespace platform
