// The frozen-frame backdrop behind the garage's overlays.
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Screen.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/TextureWidget.h"

namespace game {

// Each backdrop makes a screen-sized texture; the one made before is released first, so opening
// overlay after overlay keeps one texture, not one per opening.
Routine MainGarageManager::FreezeFrame() {
  co_await NextFrame();
  if (renderTexture) {
    if (mainCamera && mainCamera->targetTexture == renderTexture)
      mainCamera->targetTexture = nullptr;
    RuntimeAssets::Release(renderTexture);
  }
  renderTexture = RuntimeAssets::Make<RenderTexture>(Screen::Width(), Screen::Height(), 24);
  if (mainCamera) mainCamera->targetTexture = renderTexture;
  if (renderedTextureObject) {
    if (auto picture = renderedTextureObject->GetComponent<TextureWidget>())
      picture->mainTexture = renderTexture;
    renderedTextureObject->SetActive(true);
  }
  co_await NextFrame();
  if (mainCamera) mainCamera->set_enabled(true);
}

void MainGarageManager::DisableBlur() {
  if (freezeCo) StopCoroutine(freezeCo);
  freezeCo = {};
  if (mainCamera) {
    mainCamera->targetTexture = nullptr;
    mainCamera->set_enabled(true);
  }
  SetActive(renderedTextureObject, false);
  if (blurEffect) blurEffect->set_enabled(false);
}

}  // namespace game
