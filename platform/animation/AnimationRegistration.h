#pragma once
// Registers the Animator with the content loader.
namespace platform {

void RegisterAnimationComponents();

}  // namespace platform
