// The pause menu's links to the store pages of the two sibling games; their addresses are
// settings of the build.
#include "core/GameSettings.h"
#include "driving/MenuController.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {
void OpenSiblingStore(std::string_view setting) {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->MoreGames();
  Application::OpenURL(Settings::Get(setting));
}
}  // namespace

void MenuController::OpenTorvaneMotorcycle() {
  OpenSiblingStore(SettingKey::MotorcycleGameStoreLink);
}
void MenuController::OpenTorvaneClassics() { OpenSiblingStore(SettingKey::ClassicsGameStoreLink); }

}  // namespace game
