#include "platform/modules/PlatformComponents.h"

#include "platform/animation/AnimationRegistration.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/render/RenderRegistration.h"
#include "platform/spline/SplineRegistration.h"
#include "platform/ui/UiRegistration.h"

namespace platform {

void RegisterPlatformComponents() {
  RegisterRenderComponents();
  RegisterAudioComponents();
  RegisterSplineComponents();
  RegisterAnimationComponents();
  RegisterUiComponents();
}

}  // namespace platform
