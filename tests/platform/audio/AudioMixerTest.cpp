// WAV clips and the mixer that plays the sources' voices to the sound device.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Paths.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavFile.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/resources/TempAssets.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

// Appends the low `bytes` bytes of `v`, lowest first, the byte order of RIFF files. For example
// 22050 is 0x5622, so two bytes come out as 22 56.
void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// A WAV file of `format` (1 PCM, 3 float) holding `data` as it stands.
std::string Wav(int format, int channels, int rate, int bits, const std::string& data) {
  // The chunk is built from the inside out, because each size field can be written only once the
  // content it counts is complete.
  std::string fmt;
  Put(fmt, format, 2);
  Put(fmt, channels, 2);
  Put(fmt, rate, 4);
  // Bytes per second, then bytes per frame on the next line: 16-bit mono at 22050 gives 44100 and
  // 2.
  Put(fmt, rate * channels * bits / 8, 4);
  Put(fmt, channels * bits / 8, 2);
  Put(fmt, bits, 2);
  std::string body = "WAVEfmt ";
  Put(body, std::uint32_t(fmt.size()), 4);
  body += fmt + "data";
  Put(body, std::uint32_t(data.size()), 4);
  body += data;
  std::string file = "RIFF";
  // This size counts everything after itself: 36 bytes of headers plus the data. With the 8 bytes
  // in front, the samples start at byte 44.
  Put(file, std::uint32_t(body.size()), 4);
  return file + body;
}

std::string Pcm16(const std::vector<int>& values) {
  std::string out;
  // Going through 16 bits keeps the two's complement pattern: -32768 becomes 0x8000, stored as 00
  // 80.
  for (int v : values) Put(out, std::uint32_t(std::uint16_t(std::int16_t(v))), 2);
  return out;
}

}  // namespace

TEST(WavFileTest, ReadsTheSampleFormatsTheClipsUse) {
  // Samples are divided by 32768, so 16384 reads as 0.5 and -32768 as exactly -1.
  WavData mono = ReadWav(Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768})));
  ASSERT_TRUE(mono.ok()) << mono.error;
  EXPECT_EQ(mono.frequency, 22050);
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.samples, (std::vector<float>{0.0f, 0.5f, -1.0f}));

  // 8-bit samples are unsigned around 128: 0xC0 is 192, and (192 - 128) / 128 = 0.5. The explicit
  // length 4 keeps the zero byte, where a plain C string would end.
  WavData stereo8 = ReadWav(Wav(1, 2, 8000, 8, std::string("\x80\xC0\x00\x80", 4)));
  ASSERT_TRUE(stereo8.ok()) << stereo8.error;
  EXPECT_EQ(stereo8.samples, (std::vector<float>{0.0f, 0.5f, -1.0f, 0.0f}));

  float half = 0.5f;
  // Copies the float's bytes as they lie in memory, which matches the file's order on a
  // little-endian machine.
  std::string f32(reinterpret_cast<const char*>(&half), 4);
  WavData floats = ReadWav(Wav(3, 1, 44100, 32, f32));
  ASSERT_TRUE(floats.ok()) << floats.error;
  EXPECT_EQ(floats.samples, std::vector<float>{0.5f});
}

TEST(WavFileTest, DamagedFilesSayWhatIsWrong) {
  // The cuts below rely on this layout. Dropping the last byte leaves 3 data bytes where the chunk
  // promises 4, and keeping 36 bytes stops right before the data chunk.
  std::string good = Wav(1, 1, 22050, 16, Pcm16({1, 2}));
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a RIFF WAVE"},
      {"RIFF\x04\0\0\0AVIX", "not a RIFF WAVE"},
      {good.substr(0, good.size() - 1), "runs past the end"},
      {Wav(2, 1, 22050, 4, "\x12\x34"), "only PCM or 32-bit float"},
      {Wav(1, 1, 22050, 12, "\x12\x34"), "12-bit samples"},
      {Wav(1, 0, 22050, 16, "\x12\x34"), "1 to 8 channels"},
      {Wav(1, 1, 10, 16, "\x12\x34"), "sample rate 10"},
      {good.substr(0, 36), "no data chunk"},
  };
  for (const auto& [bytes, why] : cases) {
    WavData d = ReadWav(bytes);
    EXPECT_NE(d.error.find(why), std::string::npos) << why << " -> " << d.error;
    // A failed read hands back no partial samples.
    EXPECT_TRUE(d.samples.empty());
  }
}

class WavClipAssetsTest : public content_fixtures::TempAssetsTest {
 protected:
  void SetUp() override {
    TempAssetsTest::SetUp();
    RegisterAudioComponents();
  }
};

TEST_F(WavClipAssetsTest, AWavFileUnderResourcesIsAClipOfItsOwnLength) {
  // 4000 frames of two channels at 8000 a second last 0.5 s. The data size checked below counts
  // samples over both channels, so it is 8000.
  WriteResource("Sounds/Beep.wav", Wav(1, 2, 8000, 16, Pcm16(std::vector<int>(4000 * 2, 100))));
  WriteResource("Sounds/Broken.wav", "RIFF....WAVEjunk");
  Ref<AudioClip> beep = Resources::Load<AudioClip>("Sounds/Beep");
  ASSERT_TRUE(beep);
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(beep->channels, 2);
  EXPECT_EQ(beep->frequency, 8000);
  ASSERT_TRUE(beep->data());
  EXPECT_EQ(beep->data()->size(), 4000u * 2);
  // A damaged file gives an empty reference, as the caller would get for no clip at all.
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Broken"));
}

class ShippedSoundsTest : public testing_support::EngineTest {};

TEST_F(ShippedSoundsTest, TheGameClipsAreRealSoundOfTheirNamedLengths) {
  // Paths leave out the extension. With four beats to a bar, 8 bars at 128 beats a minute last 8 *
  // 4 * 60 / 128 = 15 s; at 120 they last 16 s.
  const std::pair<const char*, float> clips[] = {
      {"Misc/Sounds/Engine", 2.0f},  {"Misc/Sounds/Offroad", 3.0f}, {"Audios/GeneralClick", 0.1f},
      {"Audios/SmallCrash", 0.7f},   {"Audios/Countdown", 0.25f},   {"Audios/CountdownGo", 0.6f},
      {"Audios/CrashHuman/0", 0.8f}, {"Audios/CrashHuman/1", 0.9f}, {"Audios/SpeedCaptured", 1.2f},
      {"Audios/GravityDown", 1.0f},  {"Audios/GravityLoopUp", 0.9f}, {"Audios/Three", 0.35f},
      {"Audios/Two", 0.35f},         {"Audios/One", 0.35f},         {"Audios/Go", 0.7f},
      {"Audios/TireBlow", 0.9f},     {"Audios/BoxImpact", 0.5f},    {"Audios/Confetti", 1.2f},
      {"Sounds/Garage/CarPurchased", 2.0f}, {"Audios/GravityLoop", 2.0f},
      // The music loops hold whole bars: 8 at 120 and 128 beats a minute, the intro 2.
      {"Sounds/Garage/Loop", 16.0f}, {"Sounds/Garage/Intro", 4.0f},
      {"Sounds/City/Loop", 8 * 4 * 60 / 128.0f}};
  RegisterAudioComponents();
  // Has to come before the first load, so that the clips are looked up in the shipped assets.
  Resources::SetAssetsDirectory(Paths::AssetsDirectory());
  for (auto [path, length] : clips) {
    Ref<AudioClip> clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_NEAR(clip->length(), length, 1e-3) << path;
    ASSERT_TRUE(clip->data()) << path;
    // The length alone would also pass for a silent clip, so the loudest sample is checked too.
    float peak = 0;
    for (float s : *clip->data()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << path << " is audible";
  }
}

// The engine stays in front: the music peaks below it, before the sources' volumes too.
TEST_F(ShippedSoundsTest, TheMusicSitsUnderTheEngine) {
  RegisterAudioComponents();
  Resources::SetAssetsDirectory(Paths::AssetsDirectory());
  // Gives 0 for a clip that doesn't load. The comparisons below then fail, so a missing file can't
  // pass unnoticed.
  auto peak = [](const char* path) {
    Ref<AudioClip> clip = Resources::Load<AudioClip>(path);
    float top = 0;
    if (clip && clip->data())
      for (float s : *clip->data()) top = std::max(top, std::abs(s));
    return top;
  };
  const float engine = peak("Misc/Sounds/Engine");
  for (const char* music : {"Sounds/Garage/Loop", "Sounds/Garage/Intro", "Sounds/City/Loop"}) {
    EXPECT_GT(peak(music), 0.2f) << music << " is audible";
    EXPECT_LT(peak(music), engine) << music;
  }
}

TEST(AudioMixerLimitTest, LoudSumsBendBelowFullScaleAndQuietOnesPassUnchanged) {
  EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(0.5f), 0.5f);
  EXPECT_GT(AudioMixer::SoftLimit(1.0f), AudioMixer::SoftLimit(0.9f));
  EXPECT_LT(AudioMixer::SoftLimit(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(-0.8f), -0.8f);
  // Starts at 0.8, a level that still passes unchanged, so the first bent value may not fall below
  // it.
  float last = 0.8f;
  for (float v : {0.9f, 1.0f, 1.5f, 3.0f, 30.0f}) {
    const float out = AudioMixer::SoftLimit(v);
    EXPECT_GE(out, last) << v;  // rising (flat only where tanh has reached 1 in floats)
    EXPECT_LE(out, 1.0f) << v;
    // The curve is symmetric: negative samples bend exactly as positive ones do.
    EXPECT_FLOAT_EQ(AudioMixer::SoftLimit(-v), -out);
    last = out;
  }
}

namespace {

class AudioMixerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioMixer::SetOutputActive(true);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, before the engine's own teardown.
    AudioMixer::SetOutputActive(false);
    EngineTest::TearDown();
  }
  // Frames of no time publish the voices without moving the sources' clocks.
  // A mono clip at 1000 frames a second.
  static std::unique_ptr<AudioClip> Clip(std::vector<float> samples) {
    auto clip = std::make_unique<AudioClip>();
    clip->set_name("tone");
    // At 1000 frames a second in one channel, each sample lasts a millisecond.
    clip->SetData(std::move(samples), 1000, 1);
    return clip;
  }
  // The source only refers to the clip. The test owns it and must keep it alive for as long as the
  // source may play it.
  Ref<AudioSource> Source(AudioClip& clip) {
    Ref<AudioSource> s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = Ref<AudioClip>(&clip);
    return s;
  }
  // `frames` stereo frames at 1000 a second, left channel.
  static std::vector<float> Pull(int frames) {
    // Filled with 9 so that a frame the mixer fails to write stands out from silence.
    std::vector<float> out(std::size_t(frames) * 2, 9.0f);
    // The output rate equals the clips' rate, so at pitch 1 each output frame takes one clip
    // sample. Each pull also moves the voices on by `frames`.
    AudioMixer::Mix(out.data(), frames, 2, 1000);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[std::size_t(i) * 2]);
    return left;
  }
};

}  // namespace

TEST_F(AudioMixerTest, VolumeListenerVolumeAndPauseShapeWhatIsHeard) {
  // A constant level makes the gain readable at any frame: 0.8 * 0.5 = 0.4, and half the listener
  // volume brings it to 0.2.
  auto clip = Clip(std::vector<float>(1000, 0.8f));
  Ref<AudioSource> source = Source(*clip);
  source->volume = 0.5f;
  source->loop = true;
  source->Play();
  Runtime::Step(0);
  EXPECT_NEAR(Pull(4)[3], 0.4f, 1e-5);
  AudioListener::set_volume(0.5f);
  // A changed volume, pause or mute is published to the mixer by the next step, so each change is
  // followed by one before pulling.
  Runtime::Step(0);
  EXPECT_NEAR(Pull(4)[3], 0.2f, 1e-5);
  AudioListener::set_pause(true);
  Runtime::Step(0);
  EXPECT_EQ(Pull(4), std::vector<float>(4, 0.0f)) << "paused sources are silent";
  // Lifted first, so that mute alone accounts for the silence checked next.
  AudioListener::set_pause(false);
  source->mute = true;
  Runtime::Step(0);
  EXPECT_EQ(Pull(4), std::vector<float>(4, 0.0f));
}

TEST_F(AudioMixerTest, PitchStepsFasterAndLoopsWrapWhileOneShotsEnd) {
  auto ramp = Clip({0.0f, 0.1f, 0.2f, 0.3f});
  Ref<AudioSource> source = Source(*ramp);
  source->pitch = 2;
  source->loop = true;
  source->Play();
  Runtime::Step(0);
  // At pitch 2 the voice reads samples 0 and 2, and then position 4 wraps to 0 in this clip of
  // four.
  std::vector<float> heard = Pull(4);
  EXPECT_NEAR(heard[0], 0.0f, 1e-5);
  EXPECT_NEAR(heard[1], 0.2f, 1e-5) << "twice the pitch, every other sample";
  EXPECT_NEAR(heard[2], 0.0f, 1e-5) << "wrapped to the start";

  auto click = Clip({0.5f, 0.5f});
  // Ends the looping ramp, which would otherwise be mixed into the one-shot.
  source->Stop();
  source->pitch = 1;
  source->PlayOneShot(Ref<AudioClip>(click.get()), 0.5f);
  Runtime::Step(0);
  // The one-shot's own volume scales it, 0.5 * 0.5 = 0.25, and after its two samples the rest is
  // silence.
  EXPECT_EQ(Pull(4), (std::vector<float>{0.25f, 0.25f, 0.0f, 0.0f})) << "a one-shot plays once";
  // The finished voice is dropped while mixing, without waiting for another step.
  EXPECT_EQ(AudioMixer::voiceCount(), 0);
}

TEST_F(AudioMixerTest, AVoiceKeepsItsPlaceAcrossFramesAndARestartBeginsAgain) {
  std::vector<float> samples;
  // Sample i holds i / 100, so the value heard tells the position: 0.10 is sample 10.
  for (int i = 0; i < 100; ++i) samples.push_back(i / 100.0f);
  auto clip = Clip(samples);
  Ref<AudioSource> source = Source(*clip);
  source->Play();
  Runtime::Step(0);
  Pull(10);
  Runtime::Step(0);  // the sources publish again: the voice goes on where it was
  EXPECT_NEAR(Pull(1)[0], 0.10f, 1e-5);
  // Play on a source that is already playing starts again at sample 0 instead of carrying on from
  // 11.
  source->Play();
  Runtime::Step(0);
  EXPECT_NEAR(Pull(1)[0], 0.0f, 1e-5);
}
