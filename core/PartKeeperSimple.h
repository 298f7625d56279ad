#pragma once
// Part anchors of a car, on the garage's simple-parts template and on the car template.
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class PartKeeperSimple : public Behaviour {
  COMPONENT(PartKeeperSimple)

 public:
  Ref<GameObject> partsParentPosition;  // parent of body parts, head-light and camera points
  // Front left, front right, rear left, rear right; the right-hand wheels are turned 180 degrees.
  std::vector<Ref<GameObject>> wheelPositions;
  Ref<Transform> roofScoopPosition;

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
