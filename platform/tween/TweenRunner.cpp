/*
 * Plays one tween request frame by frame. Begin stores the request; Update waits out the delay,
 * has StartValues fix both ends once, then eases between them, writes the result with Apply and
 * reports it through CallUpdate. At the end it sets up another pass for a loop or hands over to
 * Complete. The ends are vectors holding a position, Euler angles, a scale or, in x alone, a
 * number, so one interpolation serves all kinds.
 */
#include "platform/tween/TweenRunner.h"

#include <cmath>

#include "platform/app/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetComponent(Vector3& v, int i, float f) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = f; }

// The object a named callback goes to: the given target, or the tweened object when none was
// given; null (and a log line) when the given target is gone.
GameObject* CallbackTarget(const Ref<GameObject>& target, GameObject& self,
                           const std::string& method) {
  // A reference to an object that is gone still has its id, which tells it apart from a target
  // that was not given.
  if (target.id() == ObjectId{}) return &self;
  if (GameObject* t = target.get()) return t;
  Log::Warning("Tween callback '" + method + "': its target object is gone");
  return nullptr;
}

}  // namespace

void TweenRunner::Begin(TweenRequest request) {
  request_ = std::move(request);
  configured_ = true;
}

void TweenRunner::Stop() {
  // The flag works at once: running() turns false and Update does nothing more, whenever the
  // destruction itself takes place.
  stopped_ = true;
  set_enabled(false);
  Destroy(this);
}

Vector3 TweenRunner::Read() const {
  Transform& t = transform();
  switch (request_.kind) {
    case TweenKind::Move:
      return request_.isLocal ? t.localPosition() : t.position();
    case TweenKind::Rotate:
      return request_.isLocal ? t.localEulerAngles() : t.eulerAngles();
    case TweenKind::Scale:
      return t.localScale();
    case TweenKind::Value:
      return {request_.from, 0, 0};
  }
  return {};
}

void TweenRunner::Apply(const Vector3& v) {
  // For a value tween this is the whole effect: value() and CallUpdate read the number from
  // current_.x.
  current_ = v;
  Transform& t = transform();
  switch (request_.kind) {
    case TweenKind::Move:
      request_.isLocal ? t.set_localPosition(v) : t.set_position(v);
      break;
    case TweenKind::Rotate:
      request_.isLocal ? t.set_localRotation(Quaternion::Euler(v))
                       : t.set_rotation(Quaternion::Euler(v));
      break;
    case TweenKind::Scale:
      t.set_localScale(v);
      break;
    case TweenKind::Value:
      break;
  }
}

// Targets are taken when the request starts (after its delay), from the pose at that moment.
void TweenRunner::StartValues() {
  const TweenRequest& r = request_;
  from_ = Read();
  // Starting from from_ leaves an axis unchanged when neither a target object nor a number is
  // given for it.
  to_ = from_;
  if (r.kind == TweenKind::Value) {
    to_ = {r.to, 0, 0};
  } else if (r.relative) {
    // The neutral amount is 1 for scale, which multiplies, and 0 for move and rotate, which add.
    // ScaleBy with only "x" 2 takes (1, 3, 1) to (2, 3, 1).
    Vector3 amount = r.kind == TweenKind::Scale ? Vector3::one : Vector3::zero;
    for (int i = 0; i < 3; ++i)
      if (r.axis[i]) SetComponent(amount, i, *r.axis[i]);
    if (r.kind == TweenKind::Scale)
      to_ = Vector3::Scale(from_, amount);
    else if (r.kind == TweenKind::Move && r.selfSpace && !r.isLocal)
      to_ = from_ + transform().rotation() * amount;
    else
      to_ = from_ + amount;
  } else {
    // The target's pose is read once, so the tween does not follow it if it moves later. If the
    // target is gone, to_ stays at from_.
    if (Transform* target = r.targetObject.get()) {
      switch (r.kind) {
        case TweenKind::Move:
          to_ = r.isLocal ? target->localPosition() : target->position();
          break;
        case TweenKind::Rotate:
          to_ = r.isLocal ? target->localEulerAngles() : target->eulerAngles();
          break;
        default:
          to_ = target->localScale();
          break;
      }
    }
    // Numbers given per axis override the target object. For a rotation the end may then leave the
    // 0 to 360 range: from 350 to 10 the delta is 20, so to_ becomes 370 and the turn does not run
    // back through 340 degrees.
    for (int i = 0; i < 3; ++i)
      if (r.axis[i]) SetComponent(to_, i, *r.axis[i]);
    // A rotation takes the short way round on each axis.
    if (r.kind == TweenKind::Rotate)
      for (int i = 0; i < 3; ++i)
        SetComponent(to_, i, Axis(from_, i) + Mathf::DeltaAngle(Axis(from_, i), Axis(to_, i)));
  }
  duration_ = r.time;
  // A move of length 10 at speed 4 lasts 2.5 s. When both ends coincide the duration is 0 and
  // Update treats the pass as finished.
  if (r.speed) duration_ = (to_ - from_).magnitude() / *r.speed;
}

void TweenRunner::Update() {
  if (!configured_) {  // a copy made by cloning carries no request
    Stop();
    return;
  }
  if (stopped_) return;
  float dt = request_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!started_) {
    waited_ += dt;
    if (waited_ < request_.delay) return;
    // Only the time past the delay counts: with a delay of 0.5 and 0.52 waited, the tween begins
    // 0.02 s in.
    dt = waited_ - request_.delay;
    started_ = true;
    StartValues();
  }
  elapsed_ += dt;
  float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
  if (t < 1) {
    float f = Ease::Evaluate(request_.ease, t);
    // Unclamped, so an ease value below 0 or above 1 carries the result past the ends.
    Apply(Vector3::LerpUnclamped(from_, to_, f));
    CallUpdate(f);
    return;
  }
  // Evaluated at exactly 1, so a long frame cannot overshoot the end of the ease.
  float f = Ease::Evaluate(request_.ease, 1);
  Apply(Vector3::LerpUnclamped(from_, to_, f));
  CallUpdate(f);
  if (request_.loop == LoopType::None) {
    Complete();
    return;
  }
  // Leftover time carries into the next pass, which keeps the pace even: 1.1 s into a 1 s pass
  // goes on from 0.1 s. A looping tween does not reach Complete, so its completion callback does
  // not run.
  elapsed_ = duration_ > 0 ? std::fmod(elapsed_, duration_) : 0;
  if (request_.loop == LoopType::PingPong)
    std::swap(from_, to_);
  else
    Apply(from_);
}

void TweenRunner::CallUpdate(float fraction) {
  float value = request_.kind == TweenKind::Value ? current_.x : fraction;
  if (request_.onUpdateFn) request_.onUpdateFn(value);
  if (request_.onUpdate.empty()) return;
  GameObject* target = CallbackTarget(request_.onUpdateTarget, gameObject(), request_.onUpdate);
  MessageArg arg = request_.kind == TweenKind::Value ? MessageArg(value) : request_.onUpdateParams;
  if (target) target->SendMessage(request_.onUpdate, arg);
}

void TweenRunner::Complete() {
  // Marked as stopped before the callbacks run, so a tween of the same kind started from one does
  // not find this runner still running.
  stopped_ = true;
  set_enabled(false);
  Destroy(this);
  TweenRequest r = request_;  // the callback may start a new request on this object
  if (r.onCompleteFn) r.onCompleteFn();
  if (r.onComplete.empty()) return;
  GameObject* target = CallbackTarget(r.onCompleteTarget, gameObject(), r.onComplete);
  if (target) target->SendMessage(r.onComplete, r.onCompleteParams);
}

}  // namespace platform
