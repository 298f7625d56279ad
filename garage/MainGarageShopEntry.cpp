// The garage as the city's shops open it, and the garage as no place for a room.
#include "core/TheManager.h"
#include "garage/MainGarageManager.h"
#include "garage/ShopSceneManager.h"
#include "online/OnlineSessionManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void MainGarageManager::OpenShopMenu(const std::string& menu) {
  if (menu == ShopSceneManager::kCarsMenu) {
    OpenCars();
  } else if (menu == ShopSceneManager::kUpgradeMenu) {
    OpenCars();
    // The upgrade menu is the customisation's, reached through the controller's named methods.
    gameObject().SendMessage("OpenUpgrade", GameObject::SendOptions::DontRequireReceiver);
  }
}

// Every way back from online play ends it first; this catches a way that did not (a hop to a
// scene the build lacks falls back here), so the player never browses the garage seated in a room.
void MainGarageManager::LeaveRoomLeftOpen() {
  if (!TheManager::onlineMode) return;
  if (auto session = OnlineSessionManager::Instance.get())
    session->MainGarageLoaded();
  TheManager::onlineMode = false;
}

}  // namespace game
