#include "challenges/CrowdPlacement.h"

#include <string_view>

#include "core/TheManager.h"
#include "platform/resources/Resources.h"

namespace game {

namespace {
// A crowd from `prefab` on the course's direct child `place`, as its child; null without one.
Ref<GameObject> PlaceAt(const Ref<Transform>& course, std::string_view place,
                        const Ref<GameObject>& prefab) {
  if (!course || !prefab) return {};
  for (int k = 0; k < course->childCount(); ++k) {
    const Ref<Transform> child = course->GetChild(k);
    if (child && child->gameObject().name() == place)
      return Resources::Instantiate(prefab, child->position(), child->rotation(), *child);
  }
  return {};
}
void Cull(const Ref<GameObject>& crowd, const Vector3& car) {
  if (crowd && crowd->activeInHierarchy() &&
      Vector3::Distance(crowd->transform().position(), car) > CrowdPlacement::kCullDistance)
    crowd->SetActive(false);
}
}  // namespace

void CrowdPlacement::Start() {
  instance = Ref<CrowdPlacement>(this);
  FindCar();
}

void CrowdPlacement::FindCar() {
  // The player's car, by its tag; a car template without the tag is the game's car all the same.
  Ref<GameObject> player = GameObject::FindWithTag("Player");
  if (!player) player = TheManager::carObject;
  if (player) carPos = Ref<Transform>(&player->transform());
}

void CrowdPlacement::PlacePeopleStart(Ref<Transform> eventParent) {
  mainEvent = eventParent;
  if (auto made = PlaceAt(eventParent, "StartCrowdLeft", startCrowdLeftPrefab))
    startCrowdLeftObj = made;
  if (auto made = PlaceAt(eventParent, "StartCrowdRight", startCrowdRightPrefab))
    startCrowdRightObj = made;
}

void CrowdPlacement::PlacePeopleFinish() {
  if (!mainEvent) return;
  if (auto made = PlaceAt(mainEvent, "FinishCrowdLeft", finishCrowdLeftPrefab))
    finishCrowdLeftObj = made;
  if (auto made = PlaceAt(mainEvent, "FinishCrowdRight", finishCrowdRightPrefab))
    finishCrowdRightObj = made;
}

void CrowdPlacement::LateUpdate() {
  if (!carPos) FindCar();
  if (!carPos) return;
  Cull(startCrowdLeftObj, carPos->position());
  Cull(startCrowdRightObj, carPos->position());
}

}  // namespace game
