/*
 * Turns a State handed in by the caller into needle angles, sound values and shown or hidden
 * objects, keeping nothing between calls. ShowEffects switches the objects; ShowGauges turns the
 * needles and feeds the engine sound through EnginePitch and EngineVolume. An unwired reference is
 * skipped, so each part is optional.
 */
#include "platform/vehicle/VehicleEffects.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

constexpr float kEffectsSpeed = 5;  // km/h above which off-road effects show
constexpr float kIdlePitch = 0.7f;
constexpr float kIdleVolume = 0.35f;  // of the maximum, with the pedal up

// SetActive runs only on a change, so repeating the same answer every step leaves the object
// alone.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

// Replaces the whole local rotation. With a sweep of 270, a share of 0.5 gives -135 degrees;
// shares above 1 stop at the end.
void Turn(const Ref<Transform>& needle, float share, float sweep) {
  if (Transform* n = needle.get()) n->set_localEulerAngles({0, 0, -Mathf::Clamp01(share) * sweep});
}

}  // namespace

void VehicleEffects::Fields(FieldVisitor& v) {
  Field(v, "maxEngineSoundPitch", maxEngineSoundPitch);
  Field(v, "maxEngineSoundVolume", maxEngineSoundVolume);
  Field(v, "skidMaterial", skidMaterial);
  Field(v, "offroadParticles", offroadParticles);
  Field(v, "offroadSound", offroadSound);
  Field(v, "nitroEffect", nitroEffect);
  Field(v, "speedNeedle", speedNeedle);
  Field(v, "engineSound", engineSound);
  Field(v, "rpmNeedle", rpmNeedle);
  Field(v, "needleMaxSpeed", needleMaxSpeed);
  Field(v, "needleSweep", needleSweep);
}

float VehicleEffects::EnginePitch(const State& car) const {
  // At 3900 rpm between 800 and 7000 this is 0.5, so the pitch is 1.1 with a maximum of 1.5.
  const float fraction =
      Mathf::Clamp01((car.rpm - car.minRpm) / std::max(car.maxRpm - car.minRpm, 1.0f));
  return Mathf::Lerp(kIdlePitch, maxEngineSoundPitch, fraction);
}

float VehicleEffects::EngineVolume(const State& car) const {
  if (!car.engineRunning) return 0;
  // Half pedal gives 0.35 + 0.65 * 0.5 = 0.675 of the maximum.
  return maxEngineSoundVolume * (kIdleVolume + (1 - kIdleVolume) * Mathf::Clamp01(car.pedal));
}

void VehicleEffects::ShowEffects(const State& car) {
  const bool offroad = car.offroad && car.speed > kEffectsSpeed;
  SetShown(offroadParticles, offroad);
  SetShown(offroadSound, offroad);
  SetShown(nitroEffect, car.boosting);
}

void VehicleEffects::ShowGauges(const State& car) {
  Turn(speedNeedle, car.speed / std::max(needleMaxSpeed, 1.0f), needleSweep);
  // Measured from zero rpm, unlike the pitch, which counts from minRpm.
  Turn(rpmNeedle, car.rpm / std::max(car.maxRpm, 1.0f), needleSweep);
  if (AudioSource* sound = engineSound.get()) {
    sound->pitch = EnginePitch(car);
    sound->volume = EngineVolume(car);
  }
}

}  // namespace platform
