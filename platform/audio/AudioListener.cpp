/*
 * Keeps the global volume and pause in one static state, so they outlive any listener component
 * and a reset brings back full volume, unpaused.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct State {
  float volume = 1;
  bool paused = false;
};

State& S() {
  static State s;
  return s;
}

const bool kResetHook = (Runtime::AddResetHook("audio.listener", [] { S() = State(); }), true);

}  // namespace

float AudioListener::volume() { return S().volume; }
void AudioListener::set_volume(float volume) {
  // NaN and infinity leave the old volume; -0.5 becomes 0.
  if (std::isfinite(volume)) S().volume = std::max(0.0f, volume);
}
bool AudioListener::pause() { return S().paused; }
void AudioListener::set_pause(bool paused) { S().paused = paused; }

}  // namespace platform
