/*
 * Places a rim or tyre copy at a wheel anchor, then fixes its scale and turn relative to that
 * anchor. An empty reference comes back when either input is missing or the copy cannot be made.
 */
#include "garage/WheelCopy.h"

#include "platform/math/Quaternion.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"

namespace game {

Ref<GameObject> CopyOnWheel(const Ref<GameObject>& prototype, const Ref<GameObject>& anchor,
                            int wheel, Vector3 scale) {
  if (!prototype || !anchor) return {};
  const Quaternion turn = Quaternion::Euler(0, wheel % 2 == 1 ? 180.0f : 0.0f, 0);
  Transform& at = anchor->transform();
  Ref<GameObject> copy = Resources::Instantiate(prototype, at.position(), turn, at);
  if (!copy) return {};
  copy->transform().set_localScale(scale);
  // Set again as a local rotation so the half turn is measured from the anchor, even when the car
  // itself is rotated.
  copy->transform().set_localRotation(turn);
  return copy;
}

}  // namespace game
