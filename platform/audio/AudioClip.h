#pragma once
// A sound: its name and length (all that playback timing needs) and, for clips read from WAV
// files, its samples, which the window's audio device plays. Files under Resources: a ".wav"
// file, or {"kind": "AudioClip", "length": 2.5} for a clip that keeps time in silence.
#include <memory>
#include <vector>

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

  // Interleaved samples (-1..1), `channels` per frame; null for a silent clip. Shared so the
  // audio device can finish a buffer while the clip is unloaded.
  using Samples = std::shared_ptr<const std::vector<float>>;
  const Samples& data() const { return data_; }
  // Sets the samples, rate and channel count; the length follows.
  void SetData(std::vector<float> samples, int frequency, int channels);

 private:
  float length_ = 0;
  Samples data_;
};

}  // namespace platform
