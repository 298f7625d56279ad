#pragma once
// The city's two shop doors open the scenes "TuningShop" and "CarShop". Each is the way into the
// garage opened on that shop's menu: the tuning shop on the current car's upgrades, the car shop
// on the showroom. A room does not come along: online play ends on the way in.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

class ShopSceneManager : public Behaviour {
  COMPONENT(ShopSceneManager)

 public:
  static constexpr std::string_view kUpgradeMenu = "Upgrade";
  static constexpr std::string_view kCarsMenu = "Cars";

  std::string garageMenu;  // kUpgradeMenu or kCarsMenu

  // The menu the next garage opens on, taken (and cleared) by the garage as it starts.
  static std::string TakePendingGarageMenu();

  void Fields(FieldVisitor& v) override { Field(v, "garageMenu", garageMenu); }

 protected:
  void Start() override;

 private:
  static inline std::string pendingGarageMenu_;
};

}  // namespace game
