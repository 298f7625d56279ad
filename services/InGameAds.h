#pragma once
// The in-scene advert banners: a controller that switches its banners on, and the marker each
// banner object carries.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

// At creation, activates every direct child of its object, in order.
class InGameAdController : public Behaviour {
  COMPONENT(InGameAdController)

 protected:
  void Awake() override;
};

class AdBannerMarker : public Behaviour {
  COMPONENT(AdBannerMarker)
};

}  // namespace game
