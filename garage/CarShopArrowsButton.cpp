/*
 * Turns a click into a browse direction on the garage manager, then has the manager update the car
 * on show.
 */
#include "garage/CarShopArrowsButton.h"

#include "garage/MainGarageManager.h"

namespace game {

DEFINE_METHODS(CarShopArrowsButton, Behaviour, {"OnClick", Method(&CarShopArrowsButton::OnClick)})

void CarShopArrowsButton::OnClick() {
  if (!mg) return;
  if (right) mg->currentDirection = 1;
  // With both flags set left wins; with neither, the manager's previous direction is used again.
  if (left) mg->currentDirection = -1;
  mg->UpdateShowingCar();
}

void CarShopArrowsButton::Fields(FieldVisitor& v) {
  Field(v, "mg", mg);
  Field(v, "right", right);
  Field(v, "left", left);
}

}  // namespace game
