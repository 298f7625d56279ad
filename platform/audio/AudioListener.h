#pragma once
// The ear of the scene (on the camera) and the global volume and pause every source obeys.
#include "platform/scene/Component.h"

namespace platform {

class AudioListener final : public Behaviour {
  COMPONENT(AudioListener)

 public:
  // 0 mutes everything (adverts do), 1 is full; never below 0.
  static float volume();
  static void set_volume(float volume);
  // Paused sources keep their place; sources that ignore the pause go on.
  static bool pause();
  static void set_pause(bool paused);
};

}  // namespace platform
