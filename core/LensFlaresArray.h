#pragma once
// The light groups of one car, on the root of its car template. Each group's children are its
// lamps; the builders switch a group as a whole.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class LensFlaresArray : public Behaviour {
  COMPONENT(LensFlaresArray)

 public:
  Ref<GameObject> brakelights;  // its children also mark where the nitro flames go
  Ref<GameObject> headlights;   // its first child marks where the head-light goes
  Ref<GameObject> reverselights;
  Ref<GameObject> indicators;
  Ref<GameObject> backlights;  // tail lights, on while driving

  // As a car stands ready to drive: the tail lights on, every other group off.
  void ShowDrivingLights() const {
    if (backlights) backlights->SetActive(true);
    for (const Ref<GameObject>& group : {brakelights, reverselights, indicators, headlights})
      if (group) group->SetActive(false);
  }

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
