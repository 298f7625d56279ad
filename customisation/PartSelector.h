#pragma once
// An arrow of the garage's list selector (rims, vinyls): a click steps the open list by one, +1
// for the arrow marked arrayUp, -1 for the one marked arrayDown.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class MainGarageManager;

class PartSelector : public Behaviour {
  COMPONENT(PartSelector)
  DECLARE_METHODS()

 public:
  Ref<MainGarageManager> mgm;
  bool arrayUp = false;
  bool arrayDown = false;

  void OnClick();
  void Fields(FieldVisitor& v) override;
};

}  // namespace game
