#pragma once
// A car-browse arrow of the showroom: a click steps the car on show one to the right or left.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class MainGarageManager;

class CarShopArrowsButton : public Behaviour {
  COMPONENT(CarShopArrowsButton)
  DECLARE_METHODS()

 public:
  Ref<MainGarageManager> mg;
  bool right = false;
  bool left = false;

  void OnClick();
  void Fields(FieldVisitor& v) override;
};

}  // namespace game
