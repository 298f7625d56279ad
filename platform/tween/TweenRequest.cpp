/*
 * Turns loose named parameters into a TweenRequest with typed fields and defaults filled in. A
 * value tween reads its two ends and is refused without them; the other kinds read a whole target
 * and then single axes. The timing, looping, space and callback settings are read the same way for
 * all kinds.
 */
#include "platform/tween/TweenRequest.h"

#include "platform/app/Log.h"
#include "platform/scene/Transform.h"
#include "platform/text/StringUtil.h"

namespace platform {
namespace {

// A By request reads "amount" whatever its kind; otherwise the kind decides the key.
const char* TargetKey(TweenKind kind, bool relative) {
  if (relative) return "amount";
  switch (kind) {
    case TweenKind::Move:
      return "position";
    case TweenKind::Rotate:
      return "rotation";
    case TweenKind::Scale:
      return "scale";
    case TweenKind::Value:
      return "to";
  }
  return "amount";
}

void ReadAxes(TweenRequest& r, const TweenParams& params) {
  const char* key = TargetKey(r.kind, r.relative);
  // A vector fills all three axes now. An object is only remembered, and its pose is read when the
  // tween starts.
  if (auto v = params.Vector(key)) {
    r.axis[0] = v->x;
    r.axis[1] = v->y;
    r.axis[2] = v->z;
  } else if (auto o = params.Object(key)) {
    r.targetObject = Ref<Transform>(o->transform());
  }
  // Single axes are read last and so win: "position" (1, 2, 3) with "y" 5 gives (1, 5, 3). An axis
  // given nowhere stays nullopt, and the runner picks its neutral value.
  const char* names[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i)
    if (auto f = params.Float(names[i])) r.axis[i] = *f;
}

void ReadCallbacks(TweenRequest& r, const TweenParams& params) {
  if (const TweenValue* v = params.Find("oncomplete")) {
    if (auto* name = std::get_if<std::string>(v)) r.onComplete = *name;
    if (auto* fn = std::get_if<TweenCallback>(v)) r.onCompleteFn = *fn;
  }
  r.onCompleteTarget = params.Object("oncompletetarget");
  r.onCompleteParams = params.Argument("oncompleteparams");
  if (const TweenValue* v = params.Find("onupdate")) {
    if (auto* name = std::get_if<std::string>(v)) r.onUpdate = *name;
    if (auto* fn = std::get_if<TweenValueCallback>(v)) r.onUpdateFn = *fn;
    // A callback without arguments is wrapped to fit the one signature the runner calls. It is
    // captured by copy, so it does not depend on params staying alive.
    if (auto* fn = std::get_if<TweenCallback>(v)) r.onUpdateFn = [f = *fn](float) { f(); };
  }
  r.onUpdateTarget = params.Object("onupdatetarget");
  r.onUpdateParams = params.Argument("onupdateparams");
}

}  // namespace

std::optional<TweenRequest> ReadTweenRequest(TweenKind kind, bool relative, GameObject& object,
                                             const TweenParams& params) {
  TweenRequest r;
  r.kind = kind;
  r.relative = relative;
  if (kind == TweenKind::Value) {
    auto from = params.Float("from");
    auto to = params.Float("to");
    if (!from || !to) {
      Log::Warning("Tween ValueTo on '" + object.name() + "' needs \"from\" and \"to\"");
      return std::nullopt;
    }
    r.from = *from;
    r.to = *to;
  } else {
    ReadAxes(r, params);
  }
  r.time = params.Float("time").value_or(1.0f);
  r.delay = params.Float("delay").value_or(0.0f);
  // A zero or negative speed is dropped, so "time" applies and the runner never divides by zero
  // speed.
  if (auto speed = params.Float("speed"); speed && *speed > 0) r.speed = speed;
  if (auto name = params.String("easetype")) {
    if (auto ease = Ease::FromName(*name))
      r.ease = *ease;
    else
      Log::Warning("Tween: unknown ease type '" + *name + "'");
  }
  if (auto name = params.String("looptype")) {
    if (ToLower(*name) == "loop")
      r.loop = LoopType::Loop;
    else if (ToLower(*name) == "pingpong")
      r.loop = LoopType::PingPong;
    else if (ToLower(*name) != "none")
      Log::Warning("Tween: unknown loop type '" + *name + "'");
  }
  r.isLocal = params.Bool("islocal").value_or(false);
  r.ignoreTimeScale = params.Bool("ignoretimescale").value_or(false);
  // Any text other than "world" selects the object's own axes.
  if (auto space = params.String("space")) r.selfSpace = ToLower(*space) != "world";
  ReadCallbacks(r, params);
  return r;
}

}  // namespace platform
