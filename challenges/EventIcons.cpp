/*
 * Builds a challenge's floating icon and fills it from the challenge's EventProperties record. The
 * spawner reads the record on its own object and passes it, with the icon's root and one nested
 * label, to the kind named by eventType. The keeper finds the record on its parent instead, lets
 * the kind fill its three labels, then mirrors them into world text. The rotator works apart from
 * both, through one camera transform shared by all rotators.
 */
#include "challenges/EventIcons.h"

#include "challenges/ChallengeKind.h"
#include "challenges/EventProperties.h"
#include "core/TheManager.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

namespace {
// An empty transform passes through as empty, so nested calls need just one check on the final
// result.
Ref<Transform> Child(const Ref<Transform>& t, int index) {
  return t ? t->GetChild(index) : Ref<Transform>();
}
// The street draws world text, not widgets: a label with a text mesh beside it shows there too.
void WriteWorldText(const Ref<Label>& label) {
  if (!label) return;
  if (const auto text = label->GetComponent<TextMesh>()) text->text = label->text;
}
}  // namespace

std::string MetresLabel(float metres) { return ToShortest(metres) + "M"; }

void EventIconSpawner::InstantiateIcon() {
  const Ref<GameObject> made =
      Resources::Instantiate(Resources::Load<GameObject>("Events/Icons/" + iconNameToSpawn),
                             transform().position(), Quaternion::identity, transform());
  // Stored before the record check, so the icon stays reachable even when there is no record to
  // fill it from.
  icon = made;
  const auto record = GetComponent<EventProperties>();
  if (!made || !record) return;
  const Ref<Transform> root(&made->transform());
  const Ref<Transform> labelObject = Child(Child(Child(root, 0), 0), 0);
  const auto label = labelObject ? labelObject->GetComponent<Label>() : Ref<Label>();
  ChallengeKindNamed(record->eventType).FillIcon(*record, *root, label.get());
}

void EventIconKeeper::Start() {
  const Ref<Transform> parent = transform().parent();
  const auto record = parent ? parent->GetComponent<EventProperties>() : Ref<EventProperties>();
  if (!record) return;
  // Must come before the loop below, which copies whatever text the labels hold at that moment.
  ChallengeKindNamed(record->eventType).FillIconLabels(*record, parent->gameObject(), *this);
  for (const Ref<Label>& label : {eventNameLabel, eventPurposeLabel, eventCashLabel})
    WriteWorldText(label);
}

void EventIconRotator::Update() {
  // Until the city's start names the camera, the follow camera is the one to face.
  if (!ct && TheManager::vehicleCamera)
    ct = Ref<Transform>(&TheManager::vehicleCamera->transform());
  if (ct) transform().set_rotation(ct->rotation());
}

}  // namespace game
