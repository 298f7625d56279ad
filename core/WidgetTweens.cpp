// The one way every menu replays the fade, slide, pop, turn or colour pulse authored on a panel:
// enable the object's own tween of that kind, then send it back to its start.
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Tweens.h"

namespace game {
namespace {

template <class T>
void Replay(const Ref<GameObject>& objectToTween) {
  // A panel without the tween is the caller's error: said once per call, and nothing plays.
  if (!objectToTween) {
    Log::Error(std::string("No object to play ") + T::kTypeName + " on");
    return;
  }
  const Ref<T> tween = objectToTween->GetComponent<T>();
  if (!tween) {
    Log::Error(objectToTween->name() + " has no " + T::kTypeName);
    return;
  }
  tween->set_enabled(true);
  tween->ResetToBeginning();
}

}  // namespace

void TheManager::AlphaTweener(const Ref<GameObject>& objectToTween) {
  Replay<AlphaTween>(objectToTween);
}
void TheManager::PositionTweener(const Ref<GameObject>& objectToTween) {
  Replay<PositionTween>(objectToTween);
}
void TheManager::ScaleTweener(const Ref<GameObject>& objectToTween) {
  Replay<ScaleTween>(objectToTween);
}
void TheManager::RotationTweener(const Ref<GameObject>& objectToTween) {
  Replay<RotationTween>(objectToTween);
}
void TheManager::ColorTweener(const Ref<GameObject>& objectToTween) {
  Replay<ColorTween>(objectToTween);
}

// Real frame time, so the blur grows while the game is paused.
Routine TheManager::IncreaseBlur(float blurSize, float time, Ref<BlurEffect> blurEffect) {
  if (!blurEffect) co_return;
  blurEffect->blurSize = 0;
  blurEffect->set_enabled(true);
  co_await NextFrame();
  float elapsed = 0;
  while (elapsed < time && blurEffect) {
    blurEffect->blurSize += Time::unscaledDeltaTime() * blurSize / time;
    if (blurEffect->blurSize >= blurSize) break;
    co_await NextFrame();
    elapsed += Time::unscaledDeltaTime();
  }
  if (blurEffect) blurEffect->blurSize = blurSize;
}

}  // namespace game
