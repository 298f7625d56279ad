// The showroom's door into the upgrades. Until that menu is built it says so in one log line and
// the garage stays as it is.
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"

namespace game {

void MainGarageManager::OpenUpgrade() {
  Log::Info("OpenUpgrade: upgrades are not in this build yet");
}

}  // namespace game
