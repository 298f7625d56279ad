#include "online/FaceCamera.h"

#include "core/TheManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void FaceCamera::LateUpdate() {
  if (const Ref<Camera>& camera = TheManager::mainGamePlayCam)
    transform().set_rotation(camera->transform().rotation());
}

}  // namespace game
