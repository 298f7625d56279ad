/*
 * Plays clips over simulated frames and checks what a source reports: position, playing state,
 * running one-shots and audible volume. Each test picks frame counts and frame lengths whose
 * product lands on a known point of the clip, so the expected numbers can be worked out by hand.
 * The fixture's two clips serve the tests that build a source in code; the last test writes JSON
 * content instead and reaches its source through Resources. Listener and time settings are global,
 * so they affect a source without being set on it.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioJournal.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/resources/TempAssets.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  // Clears playOnAwake before a clip is assigned, so a test decides when playback starts. With no
  // argument the clip field is left as the component created it.
  Ref<AudioSource> MakeSource(AudioClip* clip = nullptr) {
    auto source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    if (clip) source->clip = Ref<AudioClip>(clip);
    return source;
  }
  // The lengths fit whole frames: 1 s is 60 frames of 1/60 s, and 0.25 s is 15 of those or 5
  // frames of 0.05 s.
  AudioClip song{"song", 1.0f};
  AudioClip crash{"crash", 0.25f};
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLength) {
  auto source = MakeSource(&song);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Runtime::RunFrames(59, 1.0f / 60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 59.0f / 60, 1e-4);
  // The sixtieth frame brings the total to 1 s, the whole clip, so playback ends and the time
  // returns to 0.
  Runtime::RunFrames(1, 1.0f / 60);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchScalesAndLoopWraps) {
  auto source = MakeSource(&song);
  source->pitch = 2;
  source->Play();
  // Pitch 2 covers the 1 s clip in 30 frames, which is half a second of running time.
  Runtime::RunFrames(30, 1.0f / 60);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->pitch = 1;
  source->Play();
  // 90 frames play 1.5 s, so a looping 1 s clip wraps once and stands at 0.5.
  Runtime::RunFrames(90, 1.0f / 60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3);
}

TEST_F(AudioSourceTest, PlayOneShotKeepsTheMainClip) {
  auto source = MakeSource(&song);
  source->Play();
  Runtime::RunFrames(6, 0.05f);  // 0.3 s into the song
  source->PlayOneShot(Ref<AudioClip>(crash), 0.5f);
  EXPECT_EQ(source->clip, Ref<AudioClip>(song));
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  Runtime::RunFrames(5, 0.05f);  // the crash (0.25 s) is over
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.55f, 1e-4);  // the song went on from where it was
  // Entry 0 belongs to Play and entry 1 to the one-shot. The size is asserted first because the
  // next lines index into the list.
  ASSERT_EQ(AudioJournal::Entries().size(), 2u);
  EXPECT_TRUE(AudioJournal::Entries()[1].oneShot);
  EXPECT_FLOAT_EQ(AudioJournal::Entries()[1].volume, 0.5f);
  EXPECT_EQ(AudioJournal::Count("crash"), 1);
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlaying) {
  auto source = MakeSource(&song);
  source->PlayOneShot(Ref<AudioClip>(crash));
  EXPECT_TRUE(source->isPlaying());
  Runtime::RunFrames(15, 1.0f / 60);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseAndTheListenerHoldThePlace) {
  auto source = MakeSource(&song);
  source->Play();
  Runtime::RunFrames(10, 0.02f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // These 100 frames last 2 s, twice the song, so a pause that let the position run on could not
  // still show 0.2.
  Runtime::RunFrames(100, 0.02f);
  source->UnPause();
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
  AudioListener::set_pause(true);
  Runtime::RunFrames(10, 0.02f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
  // The listener is still paused here; this flag alone lets the next ten frames add 0.2 s.
  source->ignoreListenerPause = true;
  Runtime::RunFrames(10, 0.02f);
  EXPECT_NEAR(source->time(), 0.4f, 1e-4);
}

TEST_F(AudioSourceTest, RealClockByDefaultGameClockWhenAsked) {
  auto source = MakeSource(&song);
  // A scale of 0 stops game time while each frame still brings 0.02 s of real time, which is what
  // separates the two clocks below.
  Time::set_timeScale(0);
  source->Play();
  Runtime::RunFrames(10, 0.02f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
  source->followTimeScale = true;
  Runtime::RunFrames(10, 0.02f);
  EXPECT_NEAR(source->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsAgain) {
  auto source = MakeSource(&song);
  source->playOnAwake = true;
  // The component was already added when playOnAwake became true, so switching it off and on is
  // what makes the flag act.
  source->set_enabled(false);
  source->set_enabled(true);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // refused: the source is inactive
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Log::Contains("disabled"));
  // playOnAwake is still true, so the clip has to go before activation; otherwise the song would
  // start again and Play would have a clip.
  source->clip = {};
  source->gameObject().SetActive(true);
  source->Play();
  EXPECT_TRUE(Log::Contains("no clip"));
}

TEST_F(AudioSourceTest, ListenerVolumeAndMuteReachTheEar) {
  auto source = MakeSource(&song);
  source->volume = 0.8f;
  AudioListener::set_volume(0.5f);
  EXPECT_FLOAT_EQ(source->audibleVolume(), 0.4f);
  source->ignoreListenerVolume = true;
  EXPECT_FLOAT_EQ(source->audibleVolume(), 0.8f);
  source->mute = true;
  EXPECT_EQ(source->audibleVolume(), 0.0f);
  // A negative volume is clamped to 0 and not stored as given.
  AudioListener::set_volume(-3);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  Runtime::Reset();
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

class AudioAssetsTest : public content_fixtures::TempAssetsTest {
 protected:
  // The base set-up runs first. Registration makes the type name "AudioSource" known before a
  // template that uses it is loaded.
  void SetUp() override {
    TempAssetsTest::SetUp();
    RegisterAudioComponents();
  }
};

TEST_F(AudioAssetsTest, ClipsAndSourcesLoadFromContent) {
  WriteResource("Sounds/Horn.json", R"({"kind": "AudioClip", "length": 1.5})");
  WriteResource("Sounds/Bad.json", R"({"kind": "AudioClip", "length": -1})");
  WriteResource("Misc/Horn.json", R"({"kind": "template", "root": {"components": [
      {"type": "AudioSource", "fields": {"clip": {"asset": "Sounds/Horn"}, "loop": true, "volume": 0.3}}]}})");
  // The file gives no name, so the clip takes the last part of its path.
  Ref<AudioClip> horn = Resources::Load<AudioClip>("Sounds/Horn");
  ASSERT_TRUE(horn);
  EXPECT_EQ(horn->name(), "Horn");
  EXPECT_FLOAT_EQ(horn->length(), 1.5f);
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Bad"));
  Ref<GameObject> copy = Resources::Instantiate(Resources::Load<GameObject>("Misc/Horn"));
  auto source = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());  // plays on awake
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(source->clip, horn);
}

}  // namespace
