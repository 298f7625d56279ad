#pragma once
// The nitro button: while held the boost input rises above 1 (the car burns nitro), and with
// nitro in the tank and the throttle down the boost look comes on.
#include "core/Prelude.h"
#include "core/TheManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/WidgetListener.h"

namespace game {

class NOSButton : public Behaviour, public WidgetListener {
  COMPONENT(NOSButton)

 public:
  static inline float& extraNos = TheManager::extraNos;  // extra boost of the current car
  static inline bool pressed = false;
  // Whether boosting switches on the main camera's motion blur (off: no setting turns it on yet).
  static inline bool useBlurEffect = false;

  void OnPress(bool pressing) override;
};

}  // namespace game
