// The list selector of the rim and vinyl menus: its position dots, its arrows (the down arrow steps
// +1, the up arrow -1, each disabled at its end of the list, a list of one disables both) and one
// step of the open list.
#include "core/PartProperties.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {
// The length of the list the open menu walks, or -1 when none is open.
int OpenListLength(const MainGarageManager& mg) {
  if (mg.currentTuningType == "Parts") return static_cast<int>(mg.currentShowingArray.size());
  if (mg.currentTuningType == "Visual") return static_cast<int>(mg.currentShowingTextures.size());
  return -1;
}
}  // namespace

void MainGarageManager::ShowInstall(bool install) {
  if (installButton) SetActive(installButton->gameObject().self(), install);
  SetActive(customizationCostParent, install);
  SetActive(installedSprite, !install);
}

void MainGarageManager::PlaceSelectorDots(int count, int shown) {
  for (const Ref<GameObject>& dot : selectorDots)
    if (dot) Destroy(dot);
  selectorDots.assign(count, Ref<GameObject>());
  if (selectorDot && partSelectorDots)
    for (int k = 0; k < count; ++k) {
      selectorDots[k] = Resources::Instantiate(selectorDot, partSelectorDots->transform());
      if (!selectorDots[k]) continue;
      selectorDots[k]->transform().set_localPosition(Vector3(0, -k * dotDistance, 0));
      selectorDots[k]->transform().set_localScale(Vector3::one);
    }
  if (partSelectorDots)
    partSelectorDots->transform().set_localPosition(Vector3(0, shown * dotDistance, 0));
}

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

// A step past an end (a click that reached a disabled arrow, or no list open) changes nothing.
void MainGarageManager::SelectorArrow() {
  const int next = currentArrayNumber + currentDirection;
  if (currentDirection == 0 || next < 0 || next >= OpenListLength(*this)) return;
  currentArrayNumber = next;
  const bool rims = currentTuningType == "Parts";
  if (clickAudioSource)
    clickAudioSource->PlayOneShot(rims ? bodyPartsSelectorClip : visualSelectorClip,
                                  rims ? 0.6f : 1.0f);
  // The dots slide by the distance they were placed at.
  if (partSelectorDots)
    Tween::MoveTo(*partSelectorDots, Tween::Args("y", currentArrayNumber * dotDistance, "islocal",
                                                 true, "time", 0.5f, "easetype", "easeInOutCubic"));
  if (rims) {
    UpdateShowingRim();
    ShowRimPrice();
    ShowInstall(true);
  } else {
    UpdateShowingTexture();
    ShowInstall(currentArrayNumber != currentArrayNumberToRemember);
  }
  DisableSelectorArrow();
}

}  // namespace game
