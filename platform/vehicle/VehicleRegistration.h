#pragma once
// Registers the vehicle component types (and the physics ones they stand on) with the content
// loader.
namespace platform {

void RegisterVehicleComponents();

}  // namespace platform
