// Body-part loaders: every spoiler or hood template of the car on show, copied onto its parts
// mount, and the step that shows one of them. No garage menu opens them yet, and no stored key
// records a spoiler or hood choice.
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/math/Quaternion.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace game {

namespace {
// The copies replace the ones a previous call made.
void PlaceParts(const Ref<GameObject>& pivot, const std::string& folder,
                std::vector<Ref<GameObject>>& parts) {
  for (const Ref<GameObject>& old : parts)
    if (old) Destroy(old);
  parts = Resources::LoadAll<GameObject>(folder);
  for (Ref<GameObject>& part : parts) {
    part = pivot ? Resources::Instantiate(part, pivot->transform()) : Ref<GameObject>();
    if (!part) continue;
    part->transform().set_localPosition(Vector3::zero);
    part->transform().set_localRotation(Quaternion::identity);
  }
}
}  // namespace

void MainGarageManager::InstantiateSpoilers() {
  PlaceParts(partsPivot, "CarParts/" + TheManager::currentCarID + "/Spoilers/", spoilers);
}

void MainGarageManager::InstantiateHoods() {
  PlaceParts(partsPivot, "CarParts/" + TheManager::currentCarID + "/Hoods/", hoods);
}

void MainGarageManager::UpdateShowingPart() {
  const int count = static_cast<int>(currentShowingArray.size());
  const int previous = currentArrayNumber - currentDirection;
  if (previous >= 0 && previous < count) SetActive(currentShowingArray[previous], false);
  if (currentArrayNumber >= 0 && currentArrayNumber < count)
    SetActive(currentShowingArray[currentArrayNumber], true);
}

}  // namespace game
