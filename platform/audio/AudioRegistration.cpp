/*
 * Makes the audio components creatable by name and the clip asset loadable. LoadClip serves both
 * forms: a JSON source goes through ClipRecord to a silent clip, and other sources are parsed as
 * WAV bytes. Each path returns either a clip with empty error texts or a null clip with a message.
 */
#include "platform/audio/AudioRegistration.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioReverbZone.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFile.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/resources/AssetTypes.h"

namespace platform {
namespace {

struct ClipRecord {
  float length = 0;
  int frequency = 44100;
  int channels = 2;
  void Fields(FieldVisitor& v) {
    Field(v, "length", length);
    Field(v, "frequency", frequency);
    Field(v, "channels", channels);
  }
};

AssetLoad LoadClipRecord(const AssetSource& src) {
  ClipRecord r;
  if (auto e = src.ReadFields([&](FieldVisitor& v) { r.Fields(v); }))
    return {nullptr, e->field, e->message};
  // Range checks come before the clip is built, so a bad record yields none. A length of 0 is
  // accepted.
  if (r.length < 0) return {nullptr, "length", "must be 0 or more seconds"};
  if (r.frequency <= 0) return {nullptr, "frequency", "must be above 0"};
  if (r.channels < 1 || r.channels > 8) return {nullptr, "channels", "must be 1 to 8"};
  // No samples are set, so data() stays null and the clip only keeps time.
  auto clip = std::make_unique<AudioClip>("", r.length);
  clip->frequency = r.frequency;
  clip->channels = r.channels;
  return {std::move(clip), "", ""};
}

// A JSON record (a silent clip of a length) or a WAV file.
AssetLoad LoadClip(const AssetSource& src) {
  if (src.json) return LoadClipRecord(src);
  WavData wav = ReadWav(src.bytes);
  // The field name stays empty because a WAV file has no named fields to blame.
  if (!wav.ok()) return {nullptr, "", wav.error};
  auto clip = std::make_unique<AudioClip>();
  clip->SetData(std::move(wav.samples), wav.frequency, wav.channels);
  return {std::move(clip), "", ""};
}

}  // namespace

void RegisterAudioComponents() {
  REGISTER_COMPONENT(AudioSource);
  REGISTER_COMPONENT(AudioListener);
  REGISTER_COMPONENT(AudioReverbZone);
  AssetTypes::Register("AudioClip", LoadClip);
  AssetTypes::RegisterExtension(".wav", "AudioClip");
}

}  // namespace platform
