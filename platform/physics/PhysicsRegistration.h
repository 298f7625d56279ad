#pragma once
// Registers the physics component types with the content loader.
namespace platform {

void RegisterPhysicsComponents();

}  // namespace platform
