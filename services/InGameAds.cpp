/*
 * Switches on the controller's direct children as it wakes, skipping null entries and leaving
 * deeper descendants alone.
 */
#include "services/InGameAds.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void InGameAdController::Awake() {
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i)
    if (auto child = self.GetChild(i)) child->gameObject().SetActive(true);
}

}  // namespace game
