/*
 * Runs the registration function of each subsystem in turn, then registers PhysicMaterial directly
 * as an asset type. It keeps no record of having run, so calling it once is up to the caller.
 */
#include "platform/modules/PlatformComponents.h"

#include "platform/animation/AnimationRegistration.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/RenderRegistration.h"
#include "platform/resources/AssetTypes.h"
#include "platform/rooms/NetworkView.h"
#include "platform/spline/SplineRegistration.h"
#include "platform/ui/UiRegistration.h"
#include "platform/vehicle/VehicleRegistration.h"

namespace platform {

void RegisterPlatformComponents() {
  RegisterRenderComponents();
  RegisterAudioComponents();
  RegisterSplineComponents();
  RegisterAnimationComponents();
  RegisterUiComponents();
  RegisterVehicleComponents();  // physics types too
  rooms::RegisterRoomComponents();
  // The string is passed separately from the C++ type.
  AssetTypes::RegisterWithFields<PhysicMaterial>("PhysicMaterial");
}

}  // namespace platform
