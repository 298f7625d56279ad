#pragma once
// A sound. Headless runs play no samples; a clip is its name and its length, which is what
// playback timing needs. Files: {"kind": "AudioClip", "length": 2.5} under Resources.
#include "platform/scene/Asset.h"

namespace platform {

class AudioClip final : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, float length);

  // Seconds; never negative.
  float length() const { return length_; }
  void set_length(float seconds);
  int frequency = 44100;
  int channels = 2;
  int samples() const { return static_cast<int>(length_ * frequency); }

 private:
  float length_ = 0;
};

}  // namespace platform
