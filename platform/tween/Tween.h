#pragma once
// The named-parameter tween helper: move, rotate or scale an object to (or by) a target over
// time, or run a value from one number to another.
//   Tween::MoveTo(obj, Tween::Args("y", 1, "time", 1, "easetype", "easeInOutCubic"));
// Parameters: "x" "y" "z" (a target axis; the others keep their value), "position" / "rotation" /
// "scale" (a Vector3 or an object), "amount" (By requests; rotations in degrees), "from" "to"
// (ValueTo), "time" (default 1 s), "delay", "speed" (instead of time), "easetype" (default
// "easeOutExpo"), "looptype" ("none", "loop", "pingPong"), "islocal", "space" ("self" or
// "world", MoveBy), "ignoretimescale", "oncomplete" (a method name or a function),
// "oncompletetarget", "oncompleteparams", "onupdate" (method name or function; a value tween passes
// its value), "onupdatetarget", "onupdateparams".
// A new move, rotate or scale request on an object replaces a running one of the same kind.
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenParams.h"
#include "platform/tween/TweenRunner.h"

namespace platform::Tween {

// Null (with a log line) when the request is not valid.
Ref<TweenRunner> Start(TweenKind kind, bool relative, GameObject& object,
                       const TweenParams& params);

inline Ref<TweenRunner> MoveTo(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Move, false, o, p);
}
inline Ref<TweenRunner> MoveBy(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Move, true, o, p);
}
inline Ref<TweenRunner> RotateTo(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Rotate, false, o, p);
}
inline Ref<TweenRunner> RotateBy(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Rotate, true, o, p);
}
inline Ref<TweenRunner> ScaleTo(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Scale, false, o, p);
}
inline Ref<TweenRunner> ScaleBy(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Scale, true, o, p);
}
inline Ref<TweenRunner> ValueTo(GameObject& o, const TweenParams& p) {
  return Start(TweenKind::Value, false, o, p);
}

// Ends the running requests on the object (all, or those of one kind) without their callbacks.
void Stop(GameObject& object);
void Stop(GameObject& object, TweenKind kind);
// Running requests on the object (all, or of one kind).
int Count(const GameObject& object);
int Count(const GameObject& object, TweenKind kind);

}  // namespace platform::Tween
