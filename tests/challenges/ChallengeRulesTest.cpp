// The challenge rules without a scene: the kinds' titles, the timer's text, online shares and levels, the
// speed label, the statistic's share and the tester panel's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/ChallengeKind.h"
#include "challenges/ChallengeRules.h"
#include "challenges/DebugForTester.h"
#include "challenges/EventIcons.h"
#include "challenges/EventRecord.h"
#include "challenges/EventStatus.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "driving/ChallengeKinds.h"
#include "tests/support/GameTest.h"

namespace game::tests {

TEST(ChallengeRulesTest, TitlesByKind) {
  // The kinds have to be registered before they are looked up by name.
  RegisterChallengeKinds();
  struct {
    const char* kind;
    const char* entry;
    const char* dashboard;
  } cases[] = {{"TimeTrial", "TIME TRIAL", "TIME TRIAL"},
               {"StreetShow", "STREET-X", "SMASH-X"},
               {"Parkour", "PARKOUR", "PARKOUR CHALLENGE"},
               {"DriftExtreme", "DRIFT-X", "DRIFT-X"},
               {"DragRace", nullptr, nullptr},  // online only: its title is the room's
               {"SpeedCamera", nullptr, nullptr},
               {"FreeMoney", nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // EXPECT_STREQ accepts two null pointers as equal but not a null and an empty string, so a
    // kind without a title must return null.
    EXPECT_STREQ(ChallengeKindNamed(c.kind).entryTitle(), c.entry);
    EXPECT_STREQ(ChallengeKindNamed(c.kind).dashboardTitle(false), c.dashboard);
  }
}

// The start table by kind, registered once however often registration runs, in the order the
// city places the starters; a name no kind has starts nothing.
TEST(ChallengeRulesTest, KindsByNameAndTheirSetUps) {
  RegisterChallengeKinds();
  RegisterChallengeKinds();
  std::vector<std::string> names;
  // Compares the whole list, which catches a wrong order as well as a name that appears twice
  // after the second registration.
  for (const ChallengeKind* kind : ChallengeKinds()) names.push_back(kind->name());
  EXPECT_EQ(names, (std::vector<std::string>{"TimeTrial", "Parkour", "SpeedCamera", "DriftExtreme",
                                             "JumpX", "StreetShow", "DragRace", "FreeMoney"}));
  struct {
    const char* kind;
    // The first two flags are what hasSetUp returns for false and for true. A kind with neither,
    // such as SpeedCamera, has no set-up to run in either mode.
    bool offline, online, keepsTimer;
  } cases[] = {{"TimeTrial", true, true, false},   {"Parkour", true, true, true},
               {"StreetShow", true, true, false},  {"DriftExtreme", true, true, false},
               {"DragRace", false, true, false},   {"SpeedCamera", false, false, false},
               {"JumpX", false, false, false},     {"FreeMoney", false, false, false},
               {"Karting", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const ChallengeKind& kind = ChallengeKindNamed(c.kind);
    EXPECT_EQ(kind.hasSetUp(false), c.offline);
    EXPECT_EQ(kind.hasSetUp(true), c.online);
    EXPECT_EQ(kind.keepsTimer(), c.keepsTimer);
  }
  // An unknown name still gives a usable kind, one with an empty name and no set-ups, so callers
  // can ask it questions without a null check.
  EXPECT_EQ(ChallengeKindNamed("Karting").name(), "");
  EXPECT_STREQ(ChallengeKindNamed("DragRace").dashboardTitle(true), "DRAG-RACE");
  EXPECT_TRUE(ChallengeKindNamed("DriftExtreme").showsProgress(false)) << "a timed drift";
  EXPECT_FALSE(ChallengeKindNamed("DriftExtreme").showsProgress(true)) << "a gate drift";
}

TEST(ChallengeRulesTest, TimerText) {
  // The text is minutes, seconds and hundredths: 65.5 s is 1 minute, 5 seconds and 50 hundredths.
  // A time just below zero, as a last frame can leave it, shows as zero without a minus sign.
  struct {
    float seconds;
    const char* text;
  } cases[] = {{65.5f, "01:05:50"}, {60, "01:00:00"},      {0.5f, "00:00:50"},
               {0, "00:00:00"},     {-0.016f, "00:00:00"}, {5999.99f, "99:59:99"}};
  for (const auto& c : cases) EXPECT_EQ(TimerText(c.seconds), c.text) << c.seconds;
}

TEST(ChallengeRulesTest, OnlineSharesAndLevels) {
  EXPECT_EQ(OnlineShare(1000, 1), 1000);
  EXPECT_EQ(OnlineShare(1000, 2), 500);
  // The share is a whole number with the rest dropped: 1000 / 3 gives 333.
  EXPECT_EQ(OnlineShare(1000, 3), 333);
  EXPECT_EQ(OnlineShare(1000, 4), 250);
  // Pairs of level before and after. Levels climb to 2 and stay there, 3 goes back to 0, and a
  // value outside that range, such as 7, is returned unchanged.
  const int levels[][2] = {{0, 1}, {1, 2}, {2, 2}, {3, 0}, {7, 7}};
  for (const auto& l : levels) EXPECT_EQ(NextOnlineLevel(l[0]), l[1]) << l[0];
}

TEST(ChallengeRulesTest, SpeedAndJumpLabels) {
  EXPECT_EQ(SpeedLabel(120, 1, "KM/H"), "120 KM/H");
  EXPECT_EQ(SpeedLabel(120, 0.621371f, "MPH"), "75 MPH");  // 74.56 rounded up
  EXPECT_EQ(SpeedLabel(100, 0.5f, "MPH"), "50 MPH");       // whole products stay
  // Metres are printed without needless decimals: 45 has none, while 42.5 keeps its half.
  EXPECT_EQ(MetresLabel(45), "45M");
  EXPECT_EQ(MetresLabel(42.5f), "42.5M");
}

TEST(ChallengeRulesTest, EventNumbersAndShares) {
  EXPECT_EQ(EventNumber("3"), 3);
  EXPECT_EQ(EventNumber("12"), 12);
  // Text that does not start with a number gives 0, the same result as a real event "0", so
  // callers cannot tell the two apart.
  EXPECT_EQ(EventNumber(""), 0);
  EXPECT_EQ(EventNumber("x1"), 0);
  EXPECT_EQ(EventStatus::Share(0, 0), 0);
  EXPECT_EQ(EventStatus::Share(5, 0), 0) << "no starters: no division";
  EXPECT_FLOAT_EQ(EventStatus::Share(1, 4), 0.25f);
  EXPECT_EQ(EventStatus::Share(9, 4), 1) << "more levels than starters clamps to 1";
}

// Uses the game fixture, unlike the tests above, because the panel is a component on a game object
// and writes to the saved keys.
class TesterPanelTest : public GameTest {};

TEST_F(TesterPanelTest, StepsCarryIntoTheLevelAndStore) {
  const Ref<GameObject> o = GameObject::Create("Tester");
  DebugForTester& panel = *o->AddComponent<DebugForTester>();
  panel.Race = GameObject::Create("RaceLabel")->AddComponent<Label>();
  // The inner step runs from 0 to 3, so the fourth press carries into the level: 0 - 3 becomes 1 -
  // 0. Both numbers are stored as well as shown.
  for (int k = 0; k < 4; ++k) panel.RaceContLeft();
  EXPECT_EQ(panel.Race->text, "Race : 1 - 0");
  EXPECT_EQ(Saved::Get(keys::OnlineLevel(EventTypeOnline::Race)), 1);
  EXPECT_EQ(Saved::Get(keys::OnlineLevelInherit(EventTypeOnline::Race)), 0);
  // One step the other way from 0 - 0 borrows from the level, giving level -1 and inner step 3.
  panel.DriftContRight();
  EXPECT_EQ(panel.DriftLevel, -1) << "the panel's level has no bound";
  EXPECT_EQ(Saved::Get(keys::OnlineLevelInherit(EventTypeOnline::Drift)), 3);
  EXPECT_EQ(Saved::Get(keys::OnlineLevel(EventTypeOnline::DragRace)), 0) << "other kinds untouched";
}

}  // namespace game::tests
