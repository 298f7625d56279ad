#pragma once
// Seams the online layer fills for the player car builder: the networked creation of the car and
// the start slot of the next car in the room. While either is missing the car is made locally at
// the position the builder was given.
#include <functional>
#include <string>

#include "core/Prelude.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game::CarSpawnHooks {

// Creates the car from its resource path through the room service, owned by this player.
inline std::function<Ref<GameObject>(const std::string& path, const Vector3& position,
                                     const Quaternion& rotation)>
    networkedInstantiate;
// The online start slot with this index (the number of cars already in the room).
inline std::function<Ref<Transform>(int index)> onlineStartSlot;

}  // namespace game::CarSpawnHooks
