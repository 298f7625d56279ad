/*
 * Hands the component classes used by cars to the component registry. One function does all of it,
 * with one macro line per class, and it keeps no state of its own. Some classes, such as
 * PartKeeper and RimKeeper, have no header of their own name here and come in through another
 * include.
 */
#include "core/CarComponents.h"

#include "core/ButtonClickSound.h"
#include "core/CarKeeper.h"
#include "core/CarTemplateExtras.h"
#include "core/ExhaustParticleSpawner.h"
#include "core/FrontLens.h"
#include "core/HandIK.h"
#include "core/HandlingSwitches.h"
#include "core/LayerEditor.h"
#include "core/LensFlaresArray.h"
#include "core/MeshShadowEditor.h"
#include "core/PartKeeperSimple.h"
#include "core/PartProperties.h"
#include "core/PlayerDriver.h"
#include "core/RearLensFlare.h"
#include "core/RigidbodyRotator.h"
#include "core/RotateObject.h"
#include "core/SpeedometerKeeper.h"
#include "core/StockCarProperties.h"
#include "core/TimedDestroyer.h"
#include "platform/content/ComponentRegistry.h"

namespace game {

// The macro is given the class itself, so each class has to be visible through one of the headers
// above. Adding a component therefore takes its include, unless a header already brings it in, and
// its own line here.
void RegisterCarComponents() {
  REGISTER_COMPONENT(StockCarProperties);
  REGISTER_COMPONENT(ButtonClickSound);
  REGISTER_COMPONENT(CarKeeper);
  REGISTER_COMPONENT(PartKeeperSimple);
  REGISTER_COMPONENT(PartProperties);
  REGISTER_COMPONENT(LensFlaresArray);
  REGISTER_COMPONENT(SpeedometerKeeper);
  REGISTER_COMPONENT(PartKeeper);
  REGISTER_COMPONENT(RimKeeper);
  REGISTER_COMPONENT(RoofController);
  REGISTER_COMPONENT(SpoilerController);
  REGISTER_COMPONENT(FrontController);
  REGISTER_COMPONENT(MiscPartKeeper);
  REGISTER_COMPONENT(UpBarKeeper);
  REGISTER_COMPONENT(WideBodyProperties);
  REGISTER_COMPONENT(CarCustomization);
  REGISTER_COMPONENT(FrontLens);
  REGISTER_COMPONENT(RearLensFlare);
  REGISTER_COMPONENT(HandIK);
  REGISTER_COMPONENT(ExhaustParticleSpawner);
  REGISTER_COMPONENT(LayerEditor);
  REGISTER_COMPONENT(MeshShadowEditor);
  REGISTER_COMPONENT(RotateObject);
  REGISTER_COMPONENT(RigidbodyRotator);
  REGISTER_COMPONENT(TimedDestroyer);
  REGISTER_COMPONENT(TimedDestroyerMultiple);
  REGISTER_COMPONENT(HandlingSwitches);
  REGISTER_COMPONENT(PlayerDriver);
}

}  // namespace game
