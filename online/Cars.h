#pragma once
// The record the online car list keeps for each car in a room.
#include <string>

#include "core/Prelude.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace game {

struct Cars {
  bool isBot = false;
  std::string userId;
  Ref<Transform> carTransform;
  platform::rooms::Table userProperties;  // the car property table the car was built from
};

}  // namespace game
