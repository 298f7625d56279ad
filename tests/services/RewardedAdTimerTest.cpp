// The reward cooldown shared by the rewarded buttons of both scenes.
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "services/RewardedAdTimer.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

// Steps the engine by fixed frame times and reads the reward cooldown both through the static Pays
// and through a timer's button and sprite. Restart empties progress that the timers share, so the
// test can add a second timer midway and expect it to carry on from there.
class RewardedAdTimerTest : public ServicesTest {
 protected:
  Ref<RewardedAdTimer> Timer(const char* name) {
    auto o = GameObject::Create(name);
    auto timer = o->AddComponent<RewardedAdTimer>();
    timer->sprite = o->AddComponent<Sprite>();
    timer->button = o->AddComponent<Button>();
    return timer;
  }
};

TEST_F(RewardedAdTimerTest, TheFirstButtonIsFullAndACompletedVideoRestartsTheCooldown) {
  auto first = Timer("Garage");
  Runtime::RunFrames(1);
  EXPECT_TRUE(first->button->isEnabled());
  EXPECT_FLOAT_EQ(first->sprite->fillAmount(), 1);
  EXPECT_TRUE(RewardedAdTimer::Pays());

  RewardedAdTimer::Restart();
  Runtime::RunFrames(1, 0.1f);
  EXPECT_FALSE(first->button->isEnabled());
  struct Case {
    float at;
    bool pays;
  } cases[] = {{71.9f, false}, {72.1f, true}};
  float elapsed = 0.1f;
  for (const Case& c : cases) {
    // The int cast truncates, so adding 0.5 rounds to whole frames: (71.9 - 0.1) * 10 gives 718
    // frames, and 2 more reach 72.1.
    Runtime::RunFrames(int((c.at - elapsed) * 10 + 0.5f), 0.1f);
    elapsed = c.at;
    EXPECT_EQ(RewardedAdTimer::Pays(), c.pays) << c.at;
  }
  // A button started later shows the shared progress where it stands.
  auto later = Timer("City");
  Runtime::RunFrames(1, 0.1f);
  // At 72.2 s Pays already holds but the button is still disabled; the 80 frames below add 8 s and
  // pass the full 80.
  EXPECT_FALSE(later->button->isEnabled());
  EXPECT_NEAR(later->sprite->fillAmount(), 72.2f / 80, 0.01f);
  Runtime::RunFrames(80, 0.1f);
  EXPECT_TRUE(later->button->isEnabled());
  EXPECT_FLOAT_EQ(later->sprite->fillAmount(), 1);
}

}  // namespace
}  // namespace game::tests
