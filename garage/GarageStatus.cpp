#include "garage/GarageStatus.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/MainGarageManager.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"

namespace game {

std::string GarageStatusLine() {
  const MainGarageManager* garage = MainGarageManager::Instance.get();
  const auto orDash = [](const std::string& text) {
    return text.empty() ? std::string("-") : text;
  };
  std::string line = "scene=" + orDash(World::ActiveScene().name());
  line += " menu=" + orDash(garage ? garage->currentMenu : "");
  line += " cash=" + Format(Saved::Get(keys::Cash), "n0");
  line += " diamond=" + Format(Saved::Get(keys::Diamond), "n0");
  line += " car=" + orDash(Saved::Get(keys::CurrentCarID));
  line += " shown=" + orDash(garage ? garage->currentCarID : "");
  return line;
}

}  // namespace game
