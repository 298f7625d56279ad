#pragma once
// The record the online car list keeps for each car in a room.
#include <map>
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace game {

struct Cars {
  bool isBot = false;
  std::string userId;
  Ref<Transform> carTransform;
  std::map<std::string, std::string> userProperties;
};

}  // namespace game
