/*
 * One call makes both sets of component types known to the registry, physics first, then the
 * vehicle ones; a new vehicle component gets its own line here.
 */
#include "platform/vehicle/VehicleRegistration.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleAI.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace platform {

void RegisterVehicleComponents() {
  RegisterPhysicsComponents();
  REGISTER_COMPONENT(WheelCollider);
  REGISTER_COMPONENT(VehicleController);
  REGISTER_COMPONENT(VehicleAI);
  REGISTER_COMPONENT(FollowCamera);
}

}  // namespace platform
