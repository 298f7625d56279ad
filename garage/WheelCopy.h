#pragma once
// A copy of a rim or tyre template on one wheel anchor of a garage car, parented to the anchor.
// Wheels are in the order front-left, front-right, rear-left, rear-right; the right-hand ones
// (1 and 3) are turned 180 degrees about the vertical axis.
#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace game {

// Null when the template or the anchor is missing.
Ref<GameObject> CopyOnWheel(const Ref<GameObject>& prototype, const Ref<GameObject>& anchor,
                            int wheel, Vector3 scale = Vector3::one);

}  // namespace game
