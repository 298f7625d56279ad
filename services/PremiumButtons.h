#pragma once
// The buttons that sell premium status and advert removal, and the restore button. Their clicks
// are bound to "OnClick" in scene data.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class GetPremiumButton : public Behaviour {
  COMPONENT(GetPremiumButton)
  DECLARE_METHODS()

 public:
  void OnClick();
};

class RemoveAdsButton : public Behaviour {
  COMPONENT(RemoveAdsButton)
  DECLARE_METHODS()

 public:
  void OnClick();
};

// Hidden at creation; nothing in the game shows it again.
class RestorePurchasesButton : public Behaviour {
  COMPONENT(RestorePurchasesButton)
  DECLARE_METHODS()

 public:
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace game
