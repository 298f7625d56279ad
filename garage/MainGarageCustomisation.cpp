// The showroom's doors into customisation and upgrades. Until those menus are built each door
// says so in one log line and the garage stays as it is.
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"

namespace game {

void MainGarageManager::OpenVisual() {
  Log::Info("OpenVisual: customisation is not in this build yet");
}
void MainGarageManager::OpenParts() {
  Log::Info("OpenParts: body parts are not in this build yet");
}
void MainGarageManager::OpenUpgrade() {
  Log::Info("OpenUpgrade: upgrades are not in this build yet");
}
void MainGarageManager::ApplyChanges() {
  Log::Info("ApplyChanges: customisation is not in this build yet");
}

}  // namespace game
