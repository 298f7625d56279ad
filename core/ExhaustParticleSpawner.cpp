/*
 * Spawns an exhaust puff at the pipe's position and rotation, parented to the player car's chassis
 * so that it moves with the car. SpawnParticle is registered by name, so it can be called from
 * data.
 */
#include "core/ExhaustParticleSpawner.h"

#include "core/TheManager.h"
#include "platform/resources/Resources.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "platform/scenes/SceneManager.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

DEFINE_METHODS(ExhaustParticleSpawner, Behaviour,
               {"SpawnParticle", Method(&ExhaustParticleSpawner::SpawnParticle)})

void ExhaustParticleSpawner::Fields(FieldVisitor& v) {
  Field(v, "exhaustParticle", exhaustParticle);
}

void ExhaustParticleSpawner::SpawnParticle() {
  const std::string& scene = SceneManager::GetActiveScene().name();
  if (scene == "TuningShop" || scene == "CarShop" || scene == "MainGarage") return;
  const Ref<VehicleController>& vc = TheManager::vehicleController;
  // With no template, controller or chassis there is nothing to copy or attach to, so the call
  // ends quietly.
  if (!exhaustParticle || !vc || !vc->chassis) return;
  Resources::Instantiate(exhaustParticle, transform().position(), transform().rotation(),
                         vc->chassis->transform());
}

}  // namespace game
