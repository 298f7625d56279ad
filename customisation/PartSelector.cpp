/*
 * Passes a click on to the garage manager. The direction is stored there first, because
 * SelectorArrow takes no argument; without a manager the click does nothing.
 */
#include "customisation/PartSelector.h"

#include "garage/MainGarageManager.h"

namespace game {

DEFINE_METHODS(PartSelector, Behaviour, {"OnClick", Method(&PartSelector::OnClick)})

void PartSelector::OnClick() {
  if (!mgm) return;
  if (arrayUp) mgm->currentDirection = 1;
  // Tested second, so an arrow with both flags steps down; with neither, the manager's last
  // direction stands.
  if (arrayDown) mgm->currentDirection = -1;
  mgm->SelectorArrow();
}

void PartSelector::Fields(FieldVisitor& v) {
  Field(v, "mgm", mgm);
  Field(v, "arrayUp", arrayUp);
  Field(v, "arrayDown", arrayDown);
}

}  // namespace game
