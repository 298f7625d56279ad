#pragma once
// The scene's click: while enabled, every button click plays `clip` once on `source` (buttons in
// `silent` play their own sound).
#include <vector>

#include "core/Prelude.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace game {

class ButtonClickSound final : public Behaviour {
  COMPONENT(ButtonClickSound)

 public:
  Ref<AudioSource> source;
  Ref<AudioClip> clip;
  float volume = 0.6f;
  std::vector<Ref<GameObject>> silent;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace game
