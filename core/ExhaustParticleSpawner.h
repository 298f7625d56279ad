#pragma once
// On an exhaust pipe: a car animation or scene data calls SpawnParticle for a puff of smoke,
// which rides on the player car's chassis. The garage and shop scenes show no puffs.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class ExhaustParticleSpawner : public Behaviour {
  COMPONENT(ExhaustParticleSpawner)
  DECLARE_METHODS()

 public:
  Ref<GameObject> exhaustParticle;  // template of the puff

  void SpawnParticle();

  void Fields(FieldVisitor& v) override;
};

}  // namespace game
