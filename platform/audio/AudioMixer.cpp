/*
 * Holds a table of voices under one lock: Publish replaces the set with what the sources report,
 * and Mix resamples each voice into the output and moves its position on. The key ties a voice to
 * its earlier position, so publishing it again updates volume and pitch without restarting the
 * sound. A voice left out of a Publish is dropped and falls silent.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct Playing {
  AudioVoice voice;
  double frame = 0;  // position in the clip's frames
  // Set when a voice that does not loop runs out. The entry stays, so publishing the same key
  // again does not restart it.
  bool done = false;
};

struct State {
  std::mutex lock;
  std::unordered_map<std::uint64_t, Playing> playing;
  std::atomic<bool> active{false};
};

// Never freed: the device thread may still pull while the process exits.
State& S() {
  static State* s = new State();
  return *s;
}

const bool kResetHook = (Runtime::AddResetHook("audio.mixer", [] { AudioMixer::Reset(); }), true);

float At(const std::vector<float>& samples, int channels, std::size_t frame, int channel) {
  // Extra output channels repeat the clip's last one, so a mono clip reaches both sides of a
  // stereo output.
  return samples[frame * channels + std::min(channel, channels - 1)];
}

}  // namespace

void AudioMixer::Publish(std::vector<AudioVoice> voices) {
  State& s = S();
  std::lock_guard<std::mutex> hold(s.lock);
  std::unordered_map<std::uint64_t, Playing> next;
  for (AudioVoice& v : voices) {
    // Mix dereferences the samples and divides by the channel count, so voices that would break it
    // are dropped here.
    if (!v.samples || v.samples->empty() || v.channels < 1 || v.frequency <= 0) continue;
    auto it = s.playing.find(v.key);
    Playing p;
    if (it != s.playing.end()) {
      p = std::move(it->second);
    } else {
      // Only a new key takes the source's clock: 0.5 s at 44100 Hz starts at frame 22050.
      p.frame = std::max(0.0, v.time) * v.frequency;
    }
    p.voice = std::move(v);
    next.emplace(p.voice.key, std::move(p));
  }
  s.playing = std::move(next);
}

// Loud sums bend smoothly towards full scale instead of clipping flat: below the knee the mix
// passes unchanged, above it approaches 1 and never reaches past it.
float AudioMixer::SoftLimit(float v) {
  constexpr float knee = 0.8f, room = 1.0f - knee;
  const float a = std::abs(v);
  if (a <= knee) return v;
  // A sum of 1.0 gives 0.8 + 0.2 × tanh(1), about 0.952; copysign keeps negative sums symmetric.
  return std::copysign(knee + room * std::tanh((a - knee) / room), v);
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
  std::fill(out, out + std::size_t(frames) * channels, 0.0f);
  State& s = S();
  std::lock_guard<std::mutex> hold(s.lock);
  for (auto& [key, p] : s.playing) {
    if (p.done) continue;
    const AudioVoice& v = p.voice;
    const std::vector<float>& samples = *v.samples;
    const std::size_t length = samples.size() / std::size_t(v.channels);
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 steps 0.5 in a 44100 Hz output. The
    // sign of pitch is dropped, so playback runs forward.
    const double step = std::abs(v.pitch) * v.frequency / double(rate);
    if (length == 0 || step <= 0 || v.volume <= 0) continue;
    for (int f = 0; f < frames; ++f) {
      if (p.frame >= double(length)) {
        if (!v.loop) {
          p.done = true;
          break;
        }
        p.frame = std::fmod(p.frame, double(length));
      }
      std::size_t i = std::size_t(p.frame);
      // The frame to blend towards: position 2.25 mixes three quarters of frame 2 with a quarter
      // of frame 3. On the last frame a loop blends into frame 0, other voices hold the last
      // frame.
      std::size_t j = i + 1 < length ? i + 1 : (v.loop ? 0 : i);
      float t = float(p.frame - double(i));
      for (int c = 0; c < channels; ++c) {
        float a = At(samples, v.channels, i, c), b = At(samples, v.channels, j, c);
        out[std::size_t(f) * channels + c] += (a + (b - a) * t) * v.volume;
      }
      p.frame += step;
    }
  }
  for (int i = 0; i < frames * channels; ++i) out[i] = SoftLimit(out[i]);
}

void AudioMixer::SetOutputActive(bool active) { S().active = active; }
bool AudioMixer::OutputActive() { return S().active; }

int AudioMixer::voiceCount() {
  std::lock_guard<std::mutex> hold(S().lock);
  return int(std::count_if(S().playing.begin(), S().playing.end(),
                           [](const auto& entry) { return !entry.second.done; }));
}

void AudioMixer::Reset() {
  std::lock_guard<std::mutex> hold(S().lock);
  S().playing.clear();
}

}  // namespace platform
