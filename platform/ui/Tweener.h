#pragma once
// The base of the widget tweens authored on panels and widgets. Enabling the component plays it;
// a Once tween disables itself at its end and runs onFinished; Loop starts over; PingPong turns
// round at each end. The shape is an ease curve or, when given, a curve of (time, value) keys.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/ui/HandlerList.h"

namespace platform {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
 public:
  float duration = 1;
  float delay = 0;
  TweenStyle style = TweenStyle::Once;
  bool ignoreTimeScale = true;
  EaseType method = EaseType::Linear;
  std::vector<Vector2> curve;  // keys sorted by time in 0..1; empty: the ease method
  HandlerList onFinished;

  // The tween whose onFinished handlers are running.
  static Ref<Tweener> current;

  // Position in the tween, 0 at its start and 1 at its end (before shaping).
  float tweenFactor() const { return factor_; }
  void set_tweenFactor(float f);
  bool playingForward() const { return !reverse_; }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of its direction, the start value applied at once; the delay runs again.
  void ResetToBeginning();
  // Applies the shaped value at a factor.
  void Sample(float factor, bool finished);

  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  virtual void OnUpdate(float value, bool finished) = 0;

 private:
  float Shape(float f) const;
  float factor_ = 0;
  bool reverse_ = false;
  bool started_ = false;
  float startTime_ = 0;
};

}  // namespace platform

ENUM_NAMES(platform::TweenStyle, {platform::TweenStyle::Once, "Once"},
           {platform::TweenStyle::Loop, "Loop"}, {platform::TweenStyle::PingPong, "PingPong"})
