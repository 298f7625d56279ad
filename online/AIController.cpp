#include "online/AIController.h"

namespace game {

float AIController::SignedAngleBetween(const Vector3& a, const Vector3& b, const Vector3& n) {
  const float angle = Vector3::Angle(a, b);
  const float side = Vector3::Dot(n, Vector3::Cross(a, b));
  return side < 0 ? -angle : angle;
}

}  // namespace game
