#pragma once
// The reward cooldown shared by the rewarded-video buttons of both scenes: the button fills over
// 80 s of game time and stays disabled until full; a completed video pays only while the shared
// value is above 0.9. The first button started in the process is full at once.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace game {

class RewardedAdTimer : public Behaviour {
  COMPONENT(RewardedAdTimer)

 public:
  static constexpr float kCooldownSeconds = 80;
  static constexpr float kPayingValue = 0.9f;

  // Full until a video restarts it: the first button may only be shown after a prompt's video.
  static inline float value = 1;
  static inline float startedTime = 0;
  static inline int opened = 0;

  Ref<Sprite> sprite;
  Ref<Button> button;

  // After a completed video, paid or not.
  static void Restart();
  static bool Pays() { return value > kPayingValue; }

  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
