/*
 * Advances a factor by time, shapes it and hands the result to OnUpdate. Update waits out the
 * delay, steps the factor by direction and style, and for a Once tween disables the component
 * before running onFinished. Play keeps the current factor, while ResetToBeginning moves it to the
 * starting end.
 */
#include "platform/ui/Tweener.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"

namespace platform {

Ref<Tweener> Tweener::current;

float Tweener::Shape(float f) const {
  if (curve.empty()) return Ease::Evaluate(method, f);
  if (f <= curve.front().x) return curve.front().y;
  // Keys must be in ascending x. Between (0, 0) and (0.5, 1), f = 0.25 gives 0.5; two keys at the
  // same x give the later y instead of dividing by zero.
  for (std::size_t i = 1; i < curve.size(); ++i)
    if (f <= curve[i].x) {
      const Vector2 a = curve[i - 1], b = curve[i];
      return b.x > a.x ? Mathf::LerpUnclamped(a.y, b.y, (f - a.x) / (b.x - a.x)) : b.y;
    }
  return curve.back().y;
}

void Tweener::Sample(float factor, bool finished) {
  OnUpdate(Shape(Mathf::Clamp01(factor)), finished);
}

void Tweener::set_tweenFactor(float f) {
  factor_ = Mathf::Clamp01(f);
  Sample(factor_, false);
}

void Tweener::Play(bool forward) {
  reverse_ = !forward;
  // A tween already running only turns round; the delay is not waited for again.
  if (!enabled()) {
    started_ = false;
    set_enabled(true);
  }
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = reverse_ ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void Tweener::Update() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_) return;
  float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += reverse_ ? -step : step;

  if (style == TweenStyle::Loop) {
    // 1.25 wraps to 0.25, and -0.25 to 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ -= std::floor(factor_);
  } else if (style == TweenStyle::PingPong) {
    if (factor_ > 1) {
      // The overshoot is reflected: 1.2 becomes 0.8 and runs backwards.
      factor_ = 1 - (factor_ - std::floor(factor_));
      reverse_ = true;
    } else if (factor_ < 0) {
      factor_ = -factor_ - std::floor(-factor_);
      reverse_ = false;
    }
  }

  bool done =
      style == TweenStyle::Once && (duration <= 0 || (reverse_ ? factor_ <= 0 : factor_ >= 1));
  if (!done) {
    Sample(factor_, false);
    return;
  }
  factor_ = Mathf::Clamp01(factor_);
  Sample(factor_, true);
  // Disabled before the handlers run, so one that calls Play starts the tween again.
  set_enabled(false);
  InvokeAsCurrent(onFinished, current, *this);
}

void Tweener::Fields(FieldVisitor& v) {
  Field(v, "duration", duration);
  Field(v, "delay", delay);
  Field(v, "style", style);
  Field(v, "ignoreTimeScale", ignoreTimeScale);
  Field(v, "method", method);
  Field(v, "curve", curve);
  Field(v, "onFinished", onFinished.handlers);
}

}  // namespace platform
