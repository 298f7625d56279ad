/*
 * Sets a clip's name, length and samples, replacing a non-positive rate, channel count or length
 * with 44100, 1 or 0.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, float length) {
  set_name(std::move(name));
  set_length(length);
}

void AudioClip::SetData(std::vector<float> samples, int rate, int channelCount) {
  frequency = rate > 0 ? rate : 44100;
  channels = channelCount > 0 ? channelCount : 1;
  // Must run before samples is moved from. 88200 samples in 2 channels at 44100 make 44100 frames,
  // so 1 second.
  set_length(float(double(samples.size() / std::size_t(channels)) / frequency));
  data_ = std::make_shared<const std::vector<float>>(std::move(samples));
}

void AudioClip::set_length(float seconds) {
  length_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace platform
