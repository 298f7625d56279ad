#pragma once
// Dresses a computer car like another player's: a nickname from the names list, a random paint
// scheme, random wheels and a random plain vinyl, and otherwise the tuning of the local player's
// current car. On the master that made the bot it builds that car property table, applies it to
// the bot here and sends it to the other clients, as a human car sends its own.
#include <vector>

#include "core/Prelude.h"
#include "online/CarPropertyTable.h"
#include "platform/math/Color.h"
#include "platform/rooms/Value.h"
#include "platform/scene/Component.h"

namespace game {

class StockCarProperties;

class SuperBotCar : public Behaviour {
  COMPONENT(SuperBotCar)
  DECLARE_METHODS()

 public:
  static constexpr float kWindowAlpha = 0.04f;  // bots' windows are nearly clear

  Ref<StockCarProperties> stockCarProperties;
  std::vector<Color> bodyColors;
  std::vector<Color> ledColors;
  rooms::Table userProperties;

  void SetAICar();
  void WaitForLOD();
  void SetColors();
  // The bot's table: the player's current car with random paint, wheels, vinyl and name.
  void SetRandomValues();
  const rooms::Table& GetUserProperties() const { return userProperties; }

  // The resource id of a rim template ("Wheels/Rims/<id>"): its name, or the id it ends with.
  static std::string RimID(const std::string& templateName);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
