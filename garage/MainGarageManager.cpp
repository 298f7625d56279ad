#include "garage/MainGarageManager.h"

namespace game {

DEFINE_METHODS(MainGarageManager, Behaviour, {"UpdateMainLabels", Method(&MainGarageManager::UpdateMainLabels)})

void MainGarageManager::CareerWillBeSaved() {}
void MainGarageManager::UpdateMainLabels() {}
void MainGarageManager::ShowCareerLoaded() {}

}  // namespace game
