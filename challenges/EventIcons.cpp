#include "challenges/EventIcons.h"

#include "challenges/ChallengeRules.h"
#include "challenges/EventProperties.h"
#include "challenges/EventRecord.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/TriggerData.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

namespace {
Ref<Transform> Child(const Ref<Transform>& t, int index) {
  return t ? t->GetChild(index) : Ref<Transform>();
}
void Show(const Ref<Transform>& t, bool active) {
  if (t) t->gameObject().SetActive(active);
}
}  // namespace

std::string MetresLabel(float metres) { return ToShortest(metres) + "M"; }

void EventIconSpawner::InstantiateIcon() {
  const Ref<GameObject> made =
      Resources::Instantiate(Resources::Load<GameObject>("Events/Icons/" + iconNameToSpawn),
                             transform().position(), Quaternion::identity, transform());
  icon = made;
  const auto record = GetComponent<EventProperties>();
  if (!made || !record) return;
  const Ref<Transform> root(&made->transform());
  const Ref<Transform> labelObject = Child(Child(Child(root, 0), 0), 0);
  const auto label = labelObject ? labelObject->GetComponent<Label>() : Ref<Label>();
  const std::string& type = record->eventType;
  if (type == "FreeMoney") {
    if (record->eventNo != "0" && record->eventNo != "1") return;
    const bool cash = record->eventNo == "0";
    if (label) label->text = cash ? "CASH" : "DIAMOND";
    Show(Child(root, 3), cash);
    Show(Child(root, 4), !cash);
  } else if (type != "SpeedCamera" && type != "JumpX") {
    const int level =
        Saved::Get(keys::ChallengeLevel(type, std::to_string(EventNumber(record->eventNo))));
    if (label) label->text = std::to_string(level + 1);
  }
}

void EventIconKeeper::Start() {
  const Ref<Transform> parent = transform().parent();
  const auto record = parent ? parent->GetComponent<EventProperties>() : Ref<EventProperties>();
  if (!record) return;
  auto set = [](const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
  };
  if (record->eventType == "SpeedCamera") {
    const auto camera = parent->GetComponent<SpeedCameraKeeper>();
    set(eventNameLabel, "SPEED CAMERA");
    set(eventPurposeLabel, SpeedLabel(camera ? camera->requiredSpeed : 0,
                                      TheManager::mileMultiplier, TheManager::currentSpeedUnit));
    set(eventCashLabel, Format(record->cashReward, "n0"));
  } else if (record->eventType == "JumpX") {
    set(eventNameLabel, "JUMP-X");
    set(eventPurposeLabel, MetresLabel(record->requiredMeter));
    set(eventCashLabel, Format(record->cashReward, "n0"));
  }
}

void EventIconRotator::Update() {
  // Until the city's start names the camera, the follow camera is the one to face.
  if (!ct && TheManager::vehicleCamera)
    ct = Ref<Transform>(&TheManager::vehicleCamera->transform());
  if (ct) transform().set_rotation(ct->rotation());
}

}  // namespace game
