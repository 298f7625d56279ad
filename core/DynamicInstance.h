#pragma once
// A copy of a template whose rigid body is made non-kinematic before the copy goes live, so the
// body enters the physics world moving rather than being switched over in its first step.
#include "core/Prelude.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace game {

// In the active scene at this world pose; null (and one log line) for a null template.
Ref<GameObject> InstantiateDynamic(const Ref<GameObject>& prototype, const Vector3& position,
                                   const Quaternion& rotation);

}  // namespace game
