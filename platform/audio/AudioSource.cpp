/*
 * Runs playback as a clock: Play and PlayOneShot start a timer and journal the request, and an
 * end-of-frame hook advances the enabled sources. If an output is active, the same hook then
 * gathers their voices and publishes them to the mixer. Advancing comes first, so a clip that
 * ended this frame makes no voice. OnEnable and OnDisable maintain the shared list the hook walks.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/app/Log.h"
#include "platform/audio/AudioJournal.h"
#include "platform/audio/AudioListener.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

std::vector<Ref<AudioSource>>& Enabled() {
  static std::vector<Ref<AudioSource>> sources;
  return sources;
}

// One counter for all sources, so clip plays and one-shots never share a mixer key. It starts at
// 1, leaving 0 for a source that has not played.
std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

void PublishVoices() {
  // Stays empty without a listener; AppendVoices then gets null and skips the distance fall-off.
  std::optional<Vector3> ear;
  if (Ref<AudioListener> listener = FindObjectOfType<AudioListener>())
    ear = listener->transform().position();
  std::vector<AudioVoice> voices;
  for (const Ref<AudioSource>& s : Enabled())
    if (const AudioSource* source = s.get()) source->AppendVoices(voices, ear ? &*ear : nullptr);
  // Published even when empty, since that is what removes ended voices from the mixer.
  AudioMixer::Publish(std::move(voices));
}

void AdvanceAll() {
  // A copy: a source that ends may be disabled by code reacting to it.
  std::vector<Ref<AudioSource>> sources = Enabled();
  for (const Ref<AudioSource>& s : sources)
    if (AudioSource* source = s.get())
      source->Advance(Time::unscaledDeltaTime(), Time::deltaTime());
  if (AudioMixer::OutputActive()) PublishVoices();
}

const bool kHooks = [] {
  Runtime::AddResetHook("audio.sources", [] { Enabled().clear(); });
  Runtime::AddEndOfFrameHook("audio", AdvanceAll);
  return true;
}();

// Float frame times add up short of a clip's length by a hair; such a clip has ended.
constexpr double kSlack = 1e-6;

}  // namespace

// The verb only words the warning. After true the clip is not null, so callers dereference it
// freely.
bool AudioSource::CanPlay(const Ref<AudioClip>& what, const char* verb) const {
  if (!what) {
    Log::Warning(std::string(verb) + " on audio source " + gameObject().name() + ": no clip");
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string(verb) + " on audio source " + gameObject().name() +
                 ": the source is disabled");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip, "Play")) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  startFrame_ = Time::frameCount();
  // With the old key the mixer would carry on from the old position instead of starting again.
  serial_ = NextSerial();
  AudioJournal::Record({gameObject().name(), clip->name(), false, volume, Time::frameCount()});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  // An idle source ignores the pause; otherwise the flag would linger and hold back a later
  // one-shot.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
  if (!CanPlay(oneShot, "PlayOneShot")) return;
  // Each call adds its own entry, so a clip can overlap itself. The pause flag is left alone: a
  // one-shot added to a paused source waits for UnPause or Play.
  oneShots_.push_back({oneShot, 0, volumeScale, Time::frameCount(), NextSerial()});
  AudioJournal::Record(
      {gameObject().name(), oneShot->name(), true, volume * volumeScale, Time::frameCount()});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::set_time(float seconds) {
  float length = clip ? clip->length() : 0;
  // On a 2.5 s clip, 9 becomes 2.5 and the next step ends or wraps it. Without a clip, or for NaN
  // and infinity, the time is 0.
  time_ = std::isfinite(seconds) ? std::clamp(double(seconds), 0.0, double(length)) : 0.0;
}

float AudioSource::audibleVolume() const {
  if (mute) return 0;
  return volume * (ignoreListenerVolume ? 1.0f : AudioListener::volume());
}

void AudioSource::Advance(float realDelta, float scaledDelta) {
  if (paused_ || (AudioListener::pause() && !ignoreListenerPause)) return;
  // At pitch 2 a frame of 0.02 s moves playback 0.04 s; a negative pitch counts the same.
  const double step = double(followTimeScale ? scaledDelta : realDelta) * std::abs(pitch);
  const int frame = Time::frameCount();
  if (playing_ && startFrame_ != frame) {
    // A clip reference gone null counts as length 0, which ends the playback below even when
    // looping.
    double length = clip ? clip->length() : 0;
    time_ += step;
    if (time_ + kSlack >= length) {
      if (loop && length > 0) {
        // The overshoot is kept so loops do not drift: in a 2 s clip, 1.99 plus 0.03 lands at
        // about 0.02.
        time_ = std::fmod(time_ + kSlack, length);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  for (OneShot& shot : oneShots_)
    if (shot.startFrame != frame) shot.time += step;
  std::erase_if(oneShots_,
                [](const OneShot& s) { return !s.clip || s.time + kSlack >= s.clip->length(); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out, const Vector3* ear) const {
  if (paused_ || (AudioListener::pause() && !ignoreListenerPause)) return;
  float gain = audibleVolume();
  if (ear && spatialBlend > 0) {
    // Linear fall-off from minDistance to maxDistance, blended in by spatialBlend.
    float d = (transform().position() - *ear).magnitude();
    // The floor keeps the division finite when maxDistance is not above minDistance.
    float span = std::max(0.001f, maxDistance - minDistance);
    float fall = 1.0f - std::clamp((d - minDistance) / span, 0.0f, 1.0f);
    // With distances 10 and 20 and the ear 15 away, fall is 0.5; a blend of 0.5 then scales the
    // gain by 0.75.
    gain *= 1.0f + (fall - 1.0f) * std::clamp(spatialBlend, 0.0f, 1.0f);
  }
  // An inaudible source publishes nothing, so the mixer forgets its voices. Once audible again
  // they start at the source's clock, which kept running.
  if (gain <= 0) return;
  auto voice = [&](const AudioClip& c, double time, float volume, bool looping, std::uint64_t key) {
    if (!c.data()) return;
    out.push_back({key, c.data(), c.channels, c.frequency, time, volume, pitch, looping});
  };
  if (playing_ && clip) voice(*clip, time_, gain, loop, serial_);
  // One-shots follow the source's current volume and pitch but never its loop flag.
  for (const OneShot& shot : oneShots_)
    if (shot.clip) voice(*shot.clip, shot.time, gain * shot.volume, false, shot.serial);
}

void AudioSource::OnEnable() {
  auto& sources = Enabled();
  // A second entry would advance the source twice per frame.
  if (std::find(sources.begin(), sources.end(), Ref<AudioSource>(this)) == sources.end())
    sources.push_back(Ref<AudioSource>(this));
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Playback does not survive a disable; enabling again starts the clip only through playOnAwake.
  Stop();
  std::erase(Enabled(), Ref<AudioSource>(this));
}

void AudioSource::Fields(FieldVisitor& v) {
  Field(v, "clip", clip);
  Field(v, "volume", volume);
  Field(v, "pitch", pitch);
  Field(v, "loop", loop);
  Field(v, "mute", mute);
  Field(v, "playOnAwake", playOnAwake);
  Field(v, "ignoreListenerPause", ignoreListenerPause);
  Field(v, "ignoreListenerVolume", ignoreListenerVolume);
  Field(v, "followTimeScale", followTimeScale);
  Field(v, "spatialBlend", spatialBlend);
  Field(v, "minDistance", minDistance);
  Field(v, "maxDistance", maxDistance);
}

}  // namespace platform
