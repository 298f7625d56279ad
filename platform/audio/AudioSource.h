#pragma once
// Plays clips. Headless there is no sound, but the timing is real: a clip plays for its length
// (scaled by pitch) and then stops unless it loops, so isPlaying and time() behave as on a device.
// Sources advance at the end of each frame by the real frame time (or the scaled one with
// followTimeScale); the listener's pause holds them. A clip started during a frame counts from
// the end of that frame.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource final : public Behaviour {
  COMPONENT(AudioSource)

 public:
  Ref<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays `clip` whenever the source becomes enabled
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;
  bool followTimeScale = false;  // advance with the game clock (stops while the game is paused)
  float spatialBlend = 0;        // 0 flat, 1 fully positional
  float minDistance = 1, maxDistance = 500;

  // Starts `clip` from the beginning (one-shots go on).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `oneShot` once over whatever plays now, without touching `clip` or its playback.
  void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1);

  // The clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  void set_time(float seconds);
  int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
  // What reaches the ear: volume × listener volume, 0 when muted.
  float audibleVolume() const;

  // One frame of playback (the end-of-frame hook calls it).
  void Advance(float realDelta, float scaledDelta);
  // What this source sounds now, for the mixer; `ear` is the listener's place. Nothing while
  // paused or muted.
  void AppendVoices(std::vector<AudioVoice>& out, const Vector3* ear) const;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    double time;
    float volume;
    int startFrame;
    std::uint64_t serial;
  };
  bool CanPlay(const Ref<AudioClip>& what, const char* verb) const;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  int startFrame_ = -1;
  std::uint64_t serial_ = 0;  // one per Play, so the mixer hears a restart
  std::vector<OneShot> oneShots_;
};

}  // namespace platform
