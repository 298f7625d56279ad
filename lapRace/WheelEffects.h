#pragma once
// One wheel's skid feedback: smoke at the contact point, the skid sound (at most one per car, the
// car decides) and a skid trail that runs while the wheel slips and then fades.
#include "core/Prelude.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace game {

class WheelEffects : public Behaviour {
  COMPONENT(WheelEffects)

 public:
  Ref<ParticleSystem> skidParticles;
  Ref<AudioSource> skidSound;
  bool playingAudio = false;
  bool skidding = false;  // a skid trail runs
  int smokeEmitted = 0;   // smoke puffs so far

  void EmitTyreSmoke();
  void PlayAudio();
  void StopAudio();
  void EndSkidTrail();

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
