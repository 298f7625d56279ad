#pragma once
// Seams other folders fill for the player car builder. The online layer: the networked creation
// of the car, the start slot of an index and the index of this player's slot (while the first two
// are missing the car is made locally at the position the builder was given).
// The driving layer: what it keeps of a newly registered player car.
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
// The start slot index of this player's car: after the cars already in the room; 0 while unset.
inline std::function<int()> onlineStartIndex;
// Called with the player car once the builder has taken its parts.
inline std::function<void(GameObject& car)> carRegistered;

}  // namespace game::CarSpawnHooks
