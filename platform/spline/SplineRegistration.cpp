/*
 * Enters the path type and then the cart type into the component registry, in one call.
 */
#include "platform/spline/SplineRegistration.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/spline/SplineCart.h"
#include "platform/spline/SplinePath.h"

namespace platform {

void RegisterSplineComponents() {
  REGISTER_COMPONENT(SplinePath);
  REGISTER_COMPONENT(SplineCart);
}

}  // namespace platform
