// The list selector's arrows: the down arrow steps +1, the up arrow -1, and each is disabled at
// its end of the list (a list of one disables both).
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"

namespace game {

void MainGarageManager::DisableSelectorArrow() {
  SetEnabled(selectorUpArrow, true);
  SetEnabled(selectorDownArrow, true);
  int length = -1;
  if (currentTuningType == "Parts") length = static_cast<int>(currentShowingArray.size());
  // The vinyl menus test the ends only while their arrows are on screen.
  if (currentTuningType == "Visual" && selectorUpArrow &&
      selectorUpArrow->gameObject().activeInHierarchy())
    length = static_cast<int>(currentShowingTextures.size());
  if (length < 0) return;
  if (currentArrayNumber + 1 >= length) SetEnabled(selectorDownArrow, false);
  if (currentArrayNumber <= 0) SetEnabled(selectorUpArrow, false);
}

}  // namespace game
