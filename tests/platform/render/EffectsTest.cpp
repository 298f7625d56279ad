/*
 * Runs particle systems, the sky clock, quality settings and LOD groups inside a live runtime and
 * checks the state they report. Each test builds its objects through the EngineTest fixture,
 * changes fields or calls a method, and where time matters moves the clock on with
 * Runtime::RunSeconds before looking again.
 */
#include <gtest/gtest.h>

#include "platform/render/LODGroup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Sky.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class EffectsTest : public testing_support::EngineTest {};

TEST_F(EffectsTest, ParticleSystemPlaysOnAwakeAndStops) {
  auto go = GameObject::Create("smoke");
  auto ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());  // played when it woke
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  ps->emission().rateOverTime = 40;
  ps->velocityOverLifetime().yMultiplier = 8;
  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  // Switching the emission module off ends isEmitting but not isPlaying: the system's clock is
  // still running.
  ps->emission().enabled = false;
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(EffectsTest, OneShotEffectEndsAfterDurationAndLifetime) {
  auto ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
  // The system woke up playing, so it is stopped before the one-shot settings go in and Play
  // starts it with them.
  ps->Stop();
  ps->main().loop = false;
  ps->main().duration = 1;
  ps->main().startLifetime = 0.5f;
  ps->Play();
  // Emission ends at 1 s and a particle born then lives 0.5 s more, so the effect ends at 1.5 s.
  // 1.2 s falls between the two, and 1.2 + 0.4 = 1.6 s is past both.
  Runtime::RunSeconds(1.2f, 0.02f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Runtime::RunSeconds(0.4f, 0.02f);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, PauseHoldsTheClock) {
  auto ps = GameObject::Create("p")->AddComponent<ParticleSystem>();
  ps->main().loop = false;
  ps->main().duration = 1;
  // With no lifetime to wait for, the end depends on the 1 s duration alone.
  ps->main().startLifetime = 0;
  Runtime::RunSeconds(0.5f, 0.02f);
  ps->Pause();
  EXPECT_FALSE(ps->isPlaying());
  // These 2 s must not count. The clock resumes at 0.5 s, and 0.6 s more takes it to 1.1 s, past
  // the end.
  Runtime::RunSeconds(2, 0.02f);
  ps->Play();
  EXPECT_NEAR(ps->time(), 0.5f, 0.03f);
  Runtime::RunSeconds(0.6f, 0.02f);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, PlayAndStopReachChildSystems) {
  auto parent = GameObject::Create("nitro");
  auto child = GameObject::Create("flame", parent->transform());
  auto a = parent->AddComponent<ParticleSystem>();
  auto b = child->AddComponent<ParticleSystem>();
  a->Stop();
  EXPECT_FALSE(b->isPlaying());
  // False starts this system alone; the plain Play() below takes the child along.
  a->Play(false);
  EXPECT_FALSE(b->isPlaying());
  a->Play();
  EXPECT_TRUE(b->isPlaying());
}

TEST_F(EffectsTest, SkyHourWrapsAndTellsDayFromNight) {
  auto sky = GameObject::Create("sky")->AddComponent<Sky>();
  struct Case {
    float set, hour;
    bool day;
  } cases[] = {{12, 12, true}, {6, 6, true},   {17.99f, 17.99f, true}, {18, 18, false},
               {0, 0, false},  {24, 0, false}, {25.5f, 1.5f, false},   {-1, 23, false}};
  // Day runs from 6 inclusive to 18 exclusive, and hours wrap both ways: 25.5 becomes 1.5 and -1
  // becomes 23.
  for (const Case& c : cases) {
    sky->set_hour(c.set);
    EXPECT_NEAR(sky->hour(), c.hour, 1e-4) << c.set;
    EXPECT_EQ(sky->isDay(), c.day) << c.set;
    EXPECT_EQ(sky->isNight(), !c.day) << c.set;
  }
  sky->set_hour(12);
  sky->dayLengthMinutes = 1;  // a day a minute: an hour every 2.5 s
  Runtime::RunSeconds(2.5f, 0.02f);
  EXPECT_NEAR(sky->hour(), 13, 0.02f);
}

TEST_F(EffectsTest, QualitySettingsResetWithTheRuntime) {
  QualitySettings::set_lodBias(0.85f);
  // Too high a level becomes the last one, and choosing a level leaves the LOD bias set above
  // alone.
  QualitySettings::SetQualityLevel(99);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.85f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), int(QualitySettings::names().size()) - 1);
  Runtime::Reset();
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 1.0f);
}

TEST_F(EffectsTest, ForceLodPinsALevelInRange) {
  auto lod = GameObject::Create("rim")->AddComponent<LODGroup>();
  lod->lods.resize(2);
  lod->ForceLOD(1);
  EXPECT_EQ(lod->forcedLOD(), 1);
  // With two levels only 0 and 1 exist. 5 is not clamped to 1: it drops the earlier pin and reads
  // back as -1.
  lod->ForceLOD(5);
  EXPECT_EQ(lod->forcedLOD(), -1);
}

}  // namespace
