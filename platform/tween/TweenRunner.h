#pragma once
// One running tween request, a component on the tweened object. The Tween functions add it;
// it drives itself from Update and removes itself when done.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenRequest.h"

namespace platform {

class TweenRunner : public Behaviour {
  COMPONENT(TweenRunner)

 public:
  void Begin(TweenRequest request);
  // Ends the request where it stands (no completion callback).
  void Stop();

  TweenKind kind() const { return request_.kind; }
  bool running() const { return configured_ && !stopped_; }
  // The value tween's current value.
  float value() const { return current_.x; }

  void Update() override;

 private:
  void StartValues();
  Vector3 Read() const;
  void Apply(const Vector3& v);
  void CallUpdate(float fraction);
  void Complete();

  TweenRequest request_;
  bool configured_ = false;
  bool stopped_ = false;
  bool started_ = false;
  float waited_ = 0;
  float elapsed_ = 0;
  float duration_ = 0;
  Vector3 from_, to_, current_;
};

}  // namespace platform
