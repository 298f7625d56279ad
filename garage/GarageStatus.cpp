/*
 * Builds one line of text from the active scene, the save and, when there is one, the live garage.
 * Scene, cash, diamonds and the stored car are given everywhere; the overlay and window parts are
 * added only with a garage.
 */
#include "garage/GarageStatus.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/MainGarageManager.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "services/CarOffer.h"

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
  if (!garage) return line;
  if (!garage->currentAltMenu.empty()) line += " alt=" + garage->currentAltMenu;
  std::string open;
  // A window that is active under a hidden parent is not counted, since the whole chain must be
  // active.
  for (const Ref<GameObject>& window :
       {garage->buyConfirmationParent, garage->purchasedCarParent, garage->mapUnlockedParent,
        garage->mainWarningParent, garage->messageParent, garage->waitingPanel,
        garage->exitGameConfirmation, garage->WarningCloudSaving, garage->careerLoadedParent,
        garage->permissionRequiredWindowParent})
    if (window && window->activeInHierarchy()) open += (open.empty() ? "" : ",") + window->name();
  // The car offer and the market are not in the list above and add fixed names: an open purchase
  // question together with the market gives "window=BuyConfirmation,Market".
  if (const CarOffer* offers = CarOffer::Instance.get(); offers && offers->showroom)
    open += std::string(open.empty() ? "" : ",") + "CarOffer";
  if (TheManager::marketParent && TheManager::marketParent->activeInHierarchy())
    open += std::string(open.empty() ? "" : ",") + "Market";
  if (!open.empty()) line += " window=" + open;
  return line;
}

}  // namespace game
