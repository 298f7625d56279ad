// The challenge lines past their first levels: every kind has a starter and a course on the
// road for each of its six levels, a win at level 1 brings the level-2 starter, a late parkour
// is driven to its end, and an online win swaps in the next online course's starter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "challenges/CheckpointCourse.h"
#include "challenges/EventIcons.h"
#include "challenges/EventStatus.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Label.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

namespace {
constexpr int kLevels = 6;
constexpr float kRoadEnd = 165;  // the city ground's edge, each way from the centre
}  // namespace

// The city entered with stored levels, as a player who has won that often finds it.
class CityChallengeLevelsTest : public CityChallengeRun {
 protected:
  void SetUp() override { CityWorld::SetUp(); }
  void EnterWithLevel(const std::string& kind, const std::string& number, int level) {
    Saved::Set(keys::ChallengeLevel(kind, number), level);
    EnterCity();
    menu_ = MenuController::Instance.get();
    car_ = TheManager::vehicleController.get();
  }
  static std::string IconText(const Ref<EventProperties>& record) {
    const auto spawner = record ? record->GetComponent<EventIconSpawner>() : Ref<EventIconSpawner>();
    if (!spawner || !spawner->icon) return "<no icon>";
    const auto label = spawner->icon->GetComponentInChildren<Label>(true);
    return label ? label->text : "<no label>";
  }
};

TEST_F(CityChallengeLevelsTest, EveryLevelHasItsStartersAndItsCoursesOnTheRoad) {
  const struct {
    const char* kind;
    int count;
    const char* folder;  // its courses by level, or none
  } kinds[] = {{"TimeTrial", 7, "TimeTrials"}, {"Parkour", 5, "Parkours"},
               {"SpeedCamera", 10, nullptr},   {"DriftExtreme", 4, "DriftExtremes"},
               {"JumpX", 7, nullptr},          {"StreetShow", 5, "StreetShows"}};
  for (const auto& k : kinds) {
    int reward = 0;
    for (int level = 0; level <= kLevels; ++level) {
      for (int n = 0; n < k.count; ++n) {
        const std::string at = std::to_string(level) + "/" + k.kind + "/" + std::to_string(n);
        const std::string starter = "Events/EventStarters/" + at;
        EXPECT_EQ(Resources::Exists(starter), level < kLevels) << starter;
        if (level == kLevels || !k.folder) continue;
        const std::string course = "Events/" + std::to_string(level) + "/" + k.folder + "/" +
                                   std::to_string(n) + "_" + k.kind;
        const Ref<GameObject> made = Resources::Load<GameObject>(course);
        ASSERT_TRUE(made) << course;
        const auto keeper = made->GetComponent<CheckPointKeeper>();
        ASSERT_TRUE(keeper && !keeper->checkpoints.empty()) << course;
        for (const Ref<GameObject>& gate : keeper->checkpoints) {
          const Vector3 p = gate->transform().position();
          EXPECT_TRUE(std::abs(p.x) < kRoadEnd && std::abs(p.z) < kRoadEnd)
              << course << " " << gate->name() << " at " << p.x << ", " << p.z;
        }
      }
      if (level == kLevels) continue;
      // A later level pays more.
      const Ref<GameObject> first = Resources::Load<GameObject>(
          "Events/EventStarters/" + std::to_string(level) + "/" + k.kind + "/0");
      ASSERT_TRUE(first);
      const auto record = first->GetComponentInChildren<EventProperties>(true);
      ASSERT_TRUE(record);
      EXPECT_GT(record->cashReward, reward) << k.kind << " level " << level;
      reward = record->cashReward;
    }
  }
  // Online: each kind's three courses on each of the four online levels have their starter.
  for (const char* kind : {"TimeTrial", "DriftExtreme", "DragRace"})
    for (int level = 0; level <= 4; ++level)
      for (int variant = 0; variant < 3; ++variant) {
        const std::string path = "EventsOnline/EventStarters/" + std::to_string(level) + "/" +
                                 kind + "/" + std::to_string(variant);
        EXPECT_EQ(Resources::Exists(path), level < 4) << path;
      }
}

TEST_F(CityChallengeLevelsTest, TheOnlineStatisticCountsTheOnlineStarters) {
  EnterCity();
  ASSERT_TRUE(EventStatus::Instance);
  EventStatus& status = *EventStatus::Instance;
  status.GetEventsStatus();
  EXPECT_EQ(status.timeTrialEventCount, 7 * kLevels);
  EXPECT_EQ(status.totalEventCount, (7 + 5 + 10 + 4 + 7 + 5) * kLevels);
  TheManager::onlineMode = true;
  status.GetEventsStatus();
  EXPECT_EQ(status.timeTrialEventCount, 12) << "three races on each of four levels";
  EXPECT_EQ(status.driftEventCount, 12);
  EXPECT_EQ(status.totalEventCount, 24);
  EXPECT_EQ(status.timeTrialEventCompletedCount, 0) << "online play keeps no race levels";
  TheManager::onlineMode = false;
}

TEST_F(CityChallengeLevelsTest, ATimeTrialWonAtLevelOneBringsTheLevelTwoStarter) {
  EnterWithLevel("TimeTrial", "3", 1);
  const Ref<EventProperties> before = Starter("TimeTrial", "3");
  ASSERT_TRUE(before);
  EXPECT_EQ(before->cashReward, 1000);
  EXPECT_EQ(IconText(before), "2");
  Saved::Set(keys::Cash, 0);
  StartAt("TimeTrial", "3", "TIME TRIAL");
  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return !Running(); }, 60 * 40))
      << "gates passed: " << menu_->completedCheckpointLabel->text;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("TimeTrial", "3")), 2);
  EXPECT_EQ(Saved::Get(keys::Cash), 1000);
  Step(2);
  EXPECT_EQ(StarterCount("TimeTrial", "3"), 1) << "the level-1 starter went, the next came";
  const Ref<EventProperties> next = Starter("TimeTrial", "3");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->cashReward, 1500);
  EXPECT_FLOAT_EQ(next->time, 80);
  // Declining the doubled reward and the next time trial drives on among the starters again.
  Press(kGas, false);
  const std::string noThanks = "UI Root/Screen/Challenge/FinishedParent/DoubleCashNoThanks";
  const std::string decline = "UI Root/Screen/Challenge/FinishedParent/ContinueNoThanks";
  ASSERT_TRUE(StepUntil([&] { return UI::ReachWidget(noThanks).ok(); }, 60 * 10));
  Click(noThanks);
  ASSERT_TRUE(StepUntil([&] { return UI::ReachWidget(decline).ok(); }, 60 * 5));
  Click(decline);
  ASSERT_TRUE(StepUntil([&] { return Shown(TheManager::currentEventParent); }, 60));
  Step(2);
  EXPECT_EQ(IconText(next), "3");
  EXPECT_EQ(Errors(), "");
}

// The last level's parkour: a higher, narrower deck on steeper ramps, still on the street and
// driven through with the pedal held.
TEST_F(CityChallengeLevelsTest, TheLastLevelsParkourIsDrivenToItsEnd) {
  EnterWithLevel("Parkour", "3", kLevels - 1);
  StartAt("Parkour", "3", "PARKOUR");
  ASSERT_EQ(menu_->checkpoints.size(), 7u);
  Press(kGas, true);
  ASSERT_TRUE(StepUntil([&] { return !Running(); }, 60 * 60))
      << "gates passed: " << menu_->parkourCompleted->text << " car at " << CarAt().x << ", "
      << CarAt().y << ", " << CarAt().z;
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("Parkour", "3")), kLevels);
  Step(2);
  EXPECT_EQ(StarterCount("Parkour", "3"), 0) << "past the last level the parkour leaves the city";
}

TEST_F(CityChallengeLevelsTest, AnOnlineWinSwapsInTheNextOnlineCoursesStarter) {
  EnterCity();
  menu_ = MenuController::Instance.get();
  // The room's race, as its course hands it over: variant 1, whose offline-style level key
  // (which only offline play raises) names the folder the next starter comes from.
  const Ref<GameObject> holder = GameObject::Create("OnlineRecordHolder");
  const Ref<GameObject> recordObject = GameObject::Create("Record");
  recordObject->transform().SetParent(&holder->transform(), false);
  const auto record = recordObject->AddComponent<EventProperties>();
  record->eventType = "TimeTrial";
  record->eventNo = "1";
  record->cashReward = 1500;
  menu_->eventPropertiesOnline = record;
  Saved::Set(keys::ChallengeLevel("TimeTrial", "1"), 2);
  TheManager::onlineMode = true;
  TheManager::eventTypeOnline = EventTypeOnline::Race;
  GamePlayManager::Instance->CompleteList.clear();
  menu_->SaveEvent();
  TheManager::onlineMode = false;
  Step(1);
  Ref<EventProperties> swapped;
  for (const auto& r :
       GamePlayManager::Instance->eventsParent->GetComponentsInChildren<EventProperties>(true))
    if (r->online) swapped = r;
  ASSERT_TRUE(swapped) << "no online starter came";
  EXPECT_EQ(swapped->eventType, "TimeTrial");
  EXPECT_EQ(swapped->eventNo, "1");
  EXPECT_EQ(swapped->cashReward, 1500 * 3) << "the level-2 course's reward";
  EXPECT_EQ(IconText(swapped), "3");
  EXPECT_TRUE(holder) << "the room's record stays";
  EXPECT_EQ(Errors(), "");
}

}  // namespace game::tests
