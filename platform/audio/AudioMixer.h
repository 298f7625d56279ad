#pragma once
// Mixes what the audio sources play into an output buffer. Each frame's end the sources publish
// their voices (a clip playing, each one-shot) with volume, pitch and place; the audio device's
// thread then pulls mixed samples. Voices keep their own place between frames, start where the
// source's clock says and end with their clip (or wrap when looping). Silent clips (no samples)
// and paused sources make no voice.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

struct AudioVoice {
  std::uint64_t key = 0;  // one per playback: a source's clip play, or one of its one-shots
  AudioClip::Samples samples;
  int channels = 1;
  int frequency = 44100;
  double time = 0;  // seconds into the clip when it starts sounding
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class AudioMixer {
 public:
  // The voices that sound from now on (main thread).
  static void Publish(std::vector<AudioVoice> voices);
  // Overwrites `frames` frames of interleaved output (any thread).
  static void Mix(float* out, int frames, int channels, int rate);
  // The mix's limiter: unchanged up to 0.8, then bent smoothly so a sum never passes ±1.
  static float SoftLimit(float v);
  // An output is pulling: the sources publish their voices each frame.
  static void SetOutputActive(bool active);
  static bool OutputActive();
  static int voiceCount();
  static void Reset();
};

}  // namespace platform
