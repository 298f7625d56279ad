/*
 * Switches one wheel's particles and skid sound on request and records their state in flags, which
 * change even when the particle or sound reference is unset.
 */
#include "lapRace/WheelEffects.h"

#include "platform/scene/FieldVisitor.h"

namespace game {

void WheelEffects::EmitTyreSmoke() {
  ++smokeEmitted;
  // Repeated calls during a skid leave playing particles alone; only the count grows.
  if (skidParticles && !skidParticles->isPlaying()) skidParticles->Play();
  skidding = true;
}

void WheelEffects::PlayAudio() {
  if (skidSound) skidSound->Play();
  playingAudio = true;
}

void WheelEffects::StopAudio() {
  if (skidSound) skidSound->Stop();
  playingAudio = false;
}

void WheelEffects::EndSkidTrail() {
  if (skidParticles && skidding) skidParticles->Stop();
  skidding = false;
}

void WheelEffects::Fields(FieldVisitor& v) {
  Field(v, "skidParticles", skidParticles);
  Field(v, "skidSound", skidSound);
}

}  // namespace game
