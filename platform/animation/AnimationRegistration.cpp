/*
 * Puts the registration in a function, so it happens when RegisterAnimationComponents is called.
 */
#include "platform/animation/AnimationRegistration.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"

namespace platform {

void RegisterAnimationComponents() { REGISTER_COMPONENT(Animator); }

}  // namespace platform
