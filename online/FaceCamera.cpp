/*
 * Gives a text label the gameplay camera's rotation after each frame's updates and shrinks it when
 * the camera comes close.
 */
#include "online/FaceCamera.h"

#include <algorithm>

#include "core/TheManager.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void FaceCamera::LateUpdate() {
  const Ref<Camera>& camera = TheManager::mainGamePlayCam;
  if (!camera) return;
  const Transform& eye = camera->transform();
  transform().set_rotation(eye.rotation());
  const Ref<TextMesh> text = gameObject().GetComponentInChildren<TextMesh>(true);
  if (!text) return;
  // A negative size_ means not yet taken. Scaling starts from this first size, so the shrinking
  // does not build up over frames.
  if (size_ < 0) size_ = text->characterSize;
  const float near =
      std::min(1.0f, Vector3::Distance(eye.position(), transform().position()) / kNearest);
  // At half of kNearest the factor is 0.5 and the text a quarter of its size; from kNearest
  // outwards it is full size.
  text->characterSize = size_ * near * near;
}

}  // namespace game
