/*
 * Starts, ends and counts tweens, which live as TweenRunner components on the tweened object.
 * Start reads the parameters, ends a running tween of the same kind, then adds a runner and hands
 * it the request. Stop and Count share one walk over the runners that are still running.
 */
#include "platform/tween/Tween.h"

namespace platform::Tween {
namespace {

template <class Fn>
void ForRunning(const GameObject& object, Fn fn) {
  for (const Ref<TweenRunner>& r : object.GetComponents<TweenRunner>())
    if (r && r->running()) fn(*r);
}

}  // namespace

Ref<TweenRunner> Start(TweenKind kind, bool relative, GameObject& object,
                       const TweenParams& params) {
  std::optional<TweenRequest> request = ReadTweenRequest(kind, relative, object, params);
  if (!request) return {};
  // Value tweens are exempt, so several can run on one object at once.
  if (kind != TweenKind::Value) Stop(object, kind);
  Ref<TweenRunner> runner = object.AddComponent<TweenRunner>();
  runner->Begin(std::move(*request));
  return runner;
}

void Stop(GameObject& object) {
  ForRunning(object, [](TweenRunner& r) { r.Stop(); });
}

void Stop(GameObject& object, TweenKind kind) {
  ForRunning(object, [kind](TweenRunner& r) {
    if (r.kind() == kind) r.Stop();
  });
}

int Count(const GameObject& object) {
  int n = 0;
  ForRunning(object, [&n](TweenRunner&) { ++n; });
  return n;
}

int Count(const GameObject& object, TweenKind kind) {
  int n = 0;
  ForRunning(object, [&n, kind](TweenRunner& r) { n += r.kind() == kind; });
  return n;
}

}  // namespace platform::Tween
