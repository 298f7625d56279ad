// What the car shows and sounds like: wheel models and calipers posed from the colliders, the speed
// and rpm needles, the engine sound's pitch and volume, and the off-road and nitro effects.
#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {
namespace {

constexpr float kEffectsSpeed = 5;  // km/h above which off-road effects show

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

float VehicleController::engineSoundPitch() const {
  const float fraction =
      Mathf::Clamp01((engineRPM_ - minEngineRPM) / std::max(maxEngineRPM - minEngineRPM, 1.0f));
  return Mathf::Lerp(0.7f, maxEngineSoundPitch, fraction);
}

float VehicleController::engineSoundVolume() const {
  if (!engineRunning_) return 0;
  return maxEngineSoundVolume *
         (0.35f + 0.65f * Mathf::Clamp01(direction_ > 0 ? in_.throttle : in_.brake));
}

void VehicleController::ShowEffects() {
  const bool effects = offroad_ && speed_ > kEffectsSpeed;
  SetShown(offroadParticles, effects);
  SetShown(offroadSound, effects);
  SetShown(nitroEffect, boosting_);
}

void VehicleController::Update() {
  for (VehicleWheel* w : wheels()) {
    WheelCollider* c = w->collider.get();
    if (!c) continue;
    Vector3 position;
    Quaternion rotation;
    c->GetWorldPose(position, rotation);
    if (Transform* model = w->model.get()) model->SetPositionAndRotation(position, rotation);
    if (Transform* caliper = w->caliper.get(); caliper && w->hasCaliper)
      caliper->SetPositionAndRotation(
          position, c->transform().rotation() * Quaternion::Euler(0, c->steerAngle, 0));
  }
  const float sweep = needleSweep;
  if (Transform* n = speedNeedle.get())
    n->set_localEulerAngles(
        {0, 0, -Mathf::Clamp01(speed_ / std::max(needleMaxSpeed, 1.0f)) * sweep});
  if (Transform* n = rpmNeedle.get())
    n->set_localEulerAngles(
        {0, 0, -Mathf::Clamp01(engineRPM_ / std::max(maxEngineRPM, 1.0f)) * sweep});
  if (AudioSource* sound = engineSound.get()) {
    sound->pitch = engineSoundPitch();
    sound->volume = engineSoundVolume();
  }
}

}  // namespace platform
