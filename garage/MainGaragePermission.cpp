// The garage's thanks for the storage permission: the window goes, a fade, and the garage
// starts again (directly, not through the transit scene) so that it probes again.
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/runtime/Routine.h"
#include "platform/scenes/SceneManager.h"

namespace game {

void MainGarageManager::PermissionGranted() { StartCoroutine(PermissionGrantedCoroutine()); }

Routine MainGarageManager::PermissionGrantedCoroutine() {
  SetActive(thanksForPermissionParent, true);
  SetActive(permissionRequiredWindowParent, false);
  SetActive(permissionDeniedParent, false);
  SetActive(permissionAskParent, false);
  co_await Wait(0.2f);
  SetActive(restartSceneFirstFader, true);
  co_await Wait(0.5f);
  SceneManager::LoadScene(kSceneName);
}

}  // namespace game
