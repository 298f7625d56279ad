/*
 * Start checks the distance once, then repeats the check every 0.3 seconds after a first delay of
 * one second. The renderer's enabled flag doubles as the record of the current state, so the
 * children are switched only when it has to flip.
 */
#include "core/LodObject.h"

#include "core/TheManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"

namespace game {

void LodObject::Start() {
  mr = GetComponent<MeshRenderer>();
  checkDistance();
  InvokeRepeating("checkDistance", 1, 0.3f);
}

void LodObject::checkDistance() {
  if (!TheManager::onlineMode || !mr) return;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  _distance = Vector3::Distance(camera->transform().position(), transform().position());
  bool show;
  // SetVisibleAfterDistance is the visibility beyond the limit, and nearer gets its opposite. With
  // false and a limit of 100, 120 hides and 80 shows; exactly 100 changes nothing.
  if (_distance > float(distance)) {
    if (mr->enabled() == SetVisibleAfterDistance) return;
    show = SetVisibleAfterDistance;
  } else if (_distance < float(distance)) {
    if (mr->enabled() != SetVisibleAfterDistance) return;
    show = !SetVisibleAfterDistance;
  } else {
    return;
  }
  for (int k = 0; k < transform().childCount(); ++k)
    transform().GetChild(k)->gameObject().SetActive(show);
  mr->set_enabled(show);
}

DEFINE_METHODS(LodObject, Behaviour, {"checkDistance", Method(&LodObject::checkDistance)})

}  // namespace game
