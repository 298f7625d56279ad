#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, float length) {
  set_name(std::move(name));
  set_length(length);
}

void AudioClip::set_length(float seconds) {
  length_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace platform
