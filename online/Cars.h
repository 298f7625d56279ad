#pragma once
// The record the online car list keeps for each car in a room.
#include <string>

#include "core/Prelude.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace game {

struct Cars {
  bool isBot = false;           // another car of the same user id was registered before it
  std::string userId;           // owner of the car's network object; a bot carries its master's
  Ref<Transform> carTransform;  // null once the car object is destroyed
  platform::rooms::Table userProperties;  // the car property table it was built from
};

}  // namespace game
