// The challenge pieces in the shipped city: starter icons, the statistic, the course's gates and
// laps, crowd culling, one set-up routine per start, the online save and finishing table, and
// the exits' interstitial gates.
#include <gtest/gtest.h>

#include "challenges/ChallengeRules.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "challenges/EventIcons.h"
#include "challenges/EventStatus.h"
#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/TimerObject.h"
#include "online/OnlineCarManager.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Scheduler.h"
#include "platform/scene/World.h"
#include "services/Advertisements.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Enters the full city before each test and drives the challenge code through the menu controller.
// menu_ is a plain pointer that owns nothing, taken after EnterCity so that it refers to the
// city's own controller.
class ChallengeCityTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
  }
  // Follows record, spawner, icon and label in turn. A missing link gives a marker text instead of
  // a null access, so a failed comparison shows which piece was absent.
  static std::string IconText(const Ref<EventProperties>& record) {
    const auto spawner = record->GetComponent<EventIconSpawner>();
    if (!spawner || !spawner->icon) return "<no icon>";
    const auto label = spawner->icon->GetComponentInChildren<Label>(true);
    return label ? label->text : "<no label>";
  }
  // A running time trial over `gates` gates in a row, the marker on gate 0.
  void RunCourse(int gates, int lap) {
    // Fills in the running state directly instead of calling StartEvent, so the tests can move the
    // marker at once without waiting for the start routine.
    menu_->runEvent = {};
    menu_->runEvent.eventType = "TimeTrial";
    menu_->runEvent.eventNo = "9";  // no starter of that number: the save swaps nothing
    menu_->runEvent.lap = lap;
    menu_->runEvent.cashReward = 700;
    menu_->runOutcome = MenuController::RunOutcome::Running;
    menu_->checkpoints.clear();
    for (int k = 0; k < gates; ++k) {
      const Ref<GameObject> gate = GameObject::Create("Gate" + std::to_string(k));
      // Gate k stands at z = 10k, so the marker's position tells which gate it is on: z = 40 is
      // gate 4.
      gate->transform().set_position({0, 0, 10.0f * k});
      menu_->checkpoints.push_back(gate);
    }
    menu_->checkpointCollider =
        Resources::Instantiate(Resources::Load<GameObject>("Events/CheckpointCollider"));
    menu_->cr = menu_->checkpointCollider->GetComponent<CheckpointRotator>();
    menu_->currentCheckpointNumber = 0;
    menu_->timerObject = Resources::Instantiate(Resources::Load<GameObject>("TimerObject"));
    menu_->timerClass = menu_->timerObject->GetComponent<TimerObject>();
    // The tests that use this course step no frames, so the 30 seconds do not run out under them.
    menu_->timerClass->time = 30;
  }
  Color MarkerTint() const { return menu_->cr->mainSprite->color; }
  MenuController* menu_ = nullptr;
};

TEST_F(ChallengeCityTest, IconsShowTheNextLevelAndTheFreeMoneyKind) {
  const auto fresh = Starter("TimeTrial", "0");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(IconText(fresh), "1") << "a fresh install plays level 1";

  // The saved value is the number of levels done, and the icon shows the one after it: 1 saved
  // gives "2".
  Saved::Set(keys::ChallengeLevel("TimeTrial", "0"), 1);
  struct {
    const char* type;
    const char* number;
    const char* text;
    bool cash, diamond;
  } cases[] = {{"TimeTrial", "0", "2", false, false},
               {"FreeMoney", "0", "CASH", true, false},
               {"FreeMoney", "1", "DIAMOND", false, true},
               {"FreeMoney", "7", "1", false, false}};  // another number: as the template made it
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.number);
    const Ref<GameObject> marker = GameObject::Create("Marker");
    const auto record = marker->AddComponent<EventProperties>();
    record->eventType = c.type;
    record->eventNo = c.number;
    marker->AddComponent<EventIconSpawner>()->iconNameToSpawn = "EventIcon";
    // The spawner makes its icon during a frame, so the icon can be read only after this step.
    Step(1);
    EXPECT_EQ(IconText(record), c.text);
    const Ref<GameObject> icon = record->GetComponent<EventIconSpawner>()->icon;
    // The cash and diamond pictures are found by their place in the icon template, children 3 and
    // 4. Reordering the template's children breaks this lookup.
    EXPECT_EQ(icon->transform().GetChild(3)->gameObject().activeSelf(), c.cash);
    EXPECT_EQ(icon->transform().GetChild(4)->gameObject().activeSelf(), c.diamond);
  }
}

TEST_F(ChallengeCityTest, SpeedCameraAndJumpIconsAndTheInfoPanel) {
  const auto camera = Starter("SpeedCamera", "0");
  const auto ramp = Starter("JumpX", "0");
  ASSERT_TRUE(camera && ramp);
  // Joins name, purpose and cash so that one comparison covers all three. The icon is made again
  // on each call because the unit may have changed since the last one was built.
  auto labels = [](const Ref<EventProperties>& record) {
    record->GetComponent<EventIconSpawner>()->InstantiateIcon();  // a fresh icon in this unit
    Step(1);
    const auto keeper =
        record->GetComponent<EventIconSpawner>()->icon->GetComponent<EventIconKeeper>();
    return keeper->eventNameLabel->text + "|" + keeper->eventPurposeLabel->text + "|" +
           keeper->eventCashLabel->text;
  };
  // Before any scene sets the unit, the limit reads in kilometres, not as 0.
  TheManager::mileMultiplier = 0;
  TheManager::currentSpeedUnit.clear();
  EXPECT_EQ(labels(camera), "SPEED CAMERA|80 KPH|500");
  menu_->EventInfo(Ref<GameObject>(&camera->gameObject()));
  EXPECT_EQ(menu_->fastEventPurposeLabel->text, "80 KPH");
  menu_->UseKM();
  EXPECT_EQ(labels(camera), "SPEED CAMERA|80 KPH|500");
  EXPECT_EQ(labels(ramp), "JUMP-X|12M|500");

  // The same reward is written in two ways: the info panel shows plain digits, and the panel
  // opened at the event groups the thousands with a comma.
  camera->cashReward = 12000;
  menu_->EventInfo(Ref<GameObject>(&camera->gameObject()));
  EXPECT_TRUE(menu_->fastEventInfoParent->activeSelf());
  EXPECT_EQ(menu_->fastEventCashLabel->text, "12000") << "plain digits on the info panel";
  menu_->eventProperties = camera;
  menu_->ActivateEventTriggerParent();
  EXPECT_EQ(menu_->winCashLabel->text, "12,000");
}

TEST_F(ChallengeCityTest, AnOfflineCourseLeavesTheOnlineSlotsAndRecordAlone) {
  // Both references are taken before the course is created and compared by identity afterwards. An
  // offline course that registered its own start slots or record would replace the ones online
  // races use.
  const Ref<Transform> slots = GamePlayManager::Instance->carStartPositionOnline;
  const Ref<EventProperties> online = menu_->eventPropertiesOnline;
  const Ref<GameObject> course =
      Resources::Instantiate(Resources::Load<GameObject>("Events/0/TimeTrials/0_TimeTrial"));
  ASSERT_TRUE(course);
  EXPECT_EQ(GamePlayManager::Instance->carStartPositionOnline, slots);
  EXPECT_EQ(menu_->eventPropertiesOnline, online);
  EXPECT_EQ(course->GetComponent<CheckPointKeeper>()->checkpoints.size(), 4u);
}

TEST_F(ChallengeCityTest, TheStatisticCountsFoldersAndLevelKeysAndRecountsTheSame) {
  ASSERT_TRUE(EventStatus::Instance);
  EventStatus& status = *EventStatus::Instance;
  // The saved levels are added up per kind. Time trial 0 gives 1 and event 6 gives nothing, so 1
  // of 6 x 7 = 42 starters is done.
  Saved::Set(keys::ChallengeLevel("TimeTrial", "0"), 1);
  Saved::Set(keys::ChallengeLevel("TimeTrial", "6"), 5);  // event 6 is beyond the counted n
  Saved::Set(keys::ChallengeLevel("Parkour", "1"), 40);
  status.GetEventsStatus();
  EXPECT_EQ(status.timeTrialEventCount, 42) << "levels 0 to 5 have seven starters each";
  EXPECT_EQ(status.timeTrialEventCompletedCount, 1);
  EXPECT_FLOAT_EQ(status.timeTrialEventCompletedPercentage, 1.0f / 42);
  EXPECT_EQ(status.parkourEventCompletedPercentage, 1) << "clamped";
  const int total = status.totalEventCount;
  const float share = status.totalEventCompletedPercentage;
  // A second count has to start from zero. If the counters were only added to, the totals would
  // double and the share could drift.
  status.GetEventsStatus();
  EXPECT_EQ(status.totalEventCount, total);
  EXPECT_EQ(status.totalEventCompletedPercentage, share);
  // 1 time trial level plus 40 parkour levels. The clamp applies to the parkour share alone, so
  // the completed total still holds the raw 40.
  EXPECT_EQ(status.totalEventCompletedCount, 41);
}

TEST_F(ChallengeCityTest, TheMarkerTurnsRedBeforeTheLastGateWhichFinishes) {
  RunCourse(5, 0);
  const int cash = Saved::Get(keys::Cash);
  // Gates are numbered 0 to 4 and the marker starts on 0, so three calls bring it to gate 3, the
  // last but one, still in its normal colour.
  for (int gate = 0; gate < 3; ++gate) menu_->MoveCheckpointCollider();
  EXPECT_EQ(menu_->currentCheckpointNumber, 3);
  EXPECT_EQ(menu_->completedCheckpointLabel->text, "3");
  EXPECT_NE(MarkerTint(), Color(1, 0, 0, 0.1f));
  menu_->MoveCheckpointCollider();  // gate 3 reached: the marker stands on the last gate
  EXPECT_EQ(MarkerTint(), Color(1, 0, 0, 0.1f));
  EXPECT_EQ(menu_->checkpointCollider->transform().position(), Vector3(0, 0, 40));
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  // The fifth call reaches the last gate with no laps left, which wins the run. The win hides the
  // marker, stores level 1 for event 9, stops the timer and pays the 700 reward.
  menu_->MoveCheckpointCollider();
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
  EXPECT_FALSE(menu_->checkpointCollider->activeSelf());
  EXPECT_EQ(Saved::Get(keys::ChallengeLevel("TimeTrial", "9")), 1);
  EXPECT_EQ(menu_->timerClass->mc, Ref<MenuController>()) << "the timer stops with the win";
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 700);
  EXPECT_TRUE(menu_->sameEventList.empty()) << "no next level: nothing on offer";
}

// With 3 gates and 2 laps the run takes six calls. The third closes the first lap: the lap label
// becomes 1, and the gate number, progress label, marker colour and position all go back to the
// start. The sixth wins.
TEST_F(ChallengeCityTest, ALappedCourseLoopsToGateZeroUntilTheLastLap) {
  RunCourse(3, 2);
  menu_->MoveCheckpointCollider();
  menu_->MoveCheckpointCollider();
  ASSERT_EQ(menu_->currentCheckpointNumber, 2);
  menu_->MoveCheckpointCollider();  // the last gate, first lap
  EXPECT_EQ(menu_->currentLapLabel->text, "1");
  EXPECT_EQ(menu_->currentCheckpointNumber, 0);
  EXPECT_EQ(menu_->completedCheckpointLabel->text, "0");
  EXPECT_EQ(MarkerTint(), Color(0, 1, 1, 0.2f));
  EXPECT_EQ(menu_->checkpointCollider->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Running);
  for (int gate = 0; gate < 3; ++gate) menu_->MoveCheckpointCollider();
  EXPECT_EQ(menu_->runOutcome, MenuController::RunOutcome::Won);
}

TEST_F(ChallengeCityTest, StartCrowdsBeyondFiftyMetresGoForGood) {
  ASSERT_TRUE(CrowdPlacement::instance);
  CrowdPlacement& crowds = *CrowdPlacement::instance;
  const Vector3 car = TheManager::carObject->transform().position();
  const Ref<GameObject> course = GameObject::Create("Course");
  // The crowd spots are ordinary children of the course, told apart by name, so both names must
  // match what CrowdPlacement looks up.
  GameObject::Create("StartCrowdLeft")->transform().SetParent(&course->transform(), false);
  GameObject::Create("StartCrowdRight")->transform().SetParent(&course->transform(), false);
  course->transform().Find("StartCrowdLeft")->set_position(car + Vector3(50, 0, 0));
  // The two spots sit on either side of the limit: exactly 50 m is kept and 50.01 m is hidden.
  course->transform().Find("StartCrowdRight")->set_position(car + Vector3(50.01f, 0, 0));
  crowds.PlacePeopleFinish();  // nothing: finish crowds need a course placed first
  crowds.PlacePeopleStart(Ref<Transform>(&course->transform()));
  ASSERT_TRUE(crowds.startCrowdLeftObj && crowds.startCrowdRightObj);
  Step(1);
  EXPECT_TRUE(crowds.startCrowdLeftObj->activeSelf()) << "50 m is still near";
  EXPECT_FALSE(crowds.startCrowdRightObj->activeSelf());
  // The hidden crowd is moved right onto the car. It must stay hidden, so culling works in one
  // direction and coming near does not bring a crowd back.
  crowds.startCrowdRightObj->transform().set_position(car);
  Step(1);
  EXPECT_FALSE(crowds.startCrowdRightObj->activeSelf()) << "a culled crowd stays hidden";
}

TEST_F(ChallengeCityTest, TwoStartsLeaveOneSetUpRoutine) {
  menu_->eventProperties = Starter("TimeTrial", "3");
  ASSERT_TRUE(menu_->eventProperties);
  menu_->StartEvent();
  // The handle of the first routine is kept because StartEvent replaces eventCo. A second start
  // must stop the first routine, or two of them would set up the same event side by side.
  const RoutineHandle first = menu_->eventCo;
  ASSERT_TRUE(Scheduler::IsRunning(first));
  menu_->StartEvent();
  EXPECT_FALSE(Scheduler::IsRunning(first));
  EXPECT_TRUE(Scheduler::IsRunning(menu_->eventCo));
  // Two starts with no finish read as two losses, so a start is booked as a loss before the
  // outcome is known.
  EXPECT_EQ(Saved::Get(keys::TotalLose), 2);
  // Gives the surviving routine 300 steps to build the time trial and run its countdown to the
  // end.
  Step(60 * 5);
  EXPECT_TRUE(menu_->timeTrialParent);
  EXPECT_EQ(menu_->starterWaitLabel->text, "GO!");
}

TEST_F(ChallengeCityTest, AnOnlineSaveSharesByPlaceAndKeepsTheScenesOwnRecords) {
  const Ref<GameObject> holder = GameObject::Create("OnlineRecordHolder");
  const Ref<GameObject> recordObject = GameObject::Create("Record");
  recordObject->transform().SetParent(&holder->transform(), false);
  const auto record = recordObject->AddComponent<EventProperties>();
  record->eventType = "TimeTrial";
  record->eventNo = "0";
  record->cashReward = 1000;
  menu_->eventPropertiesOnline = record;
  TheManager::onlineMode = true;
  TheManager::eventTypeOnline = EventTypeOnline::Race;
  auto& done = GamePlayManager::Instance->CompleteList;
  // Place is the number of earlier finishers plus one, and the pay is the reward divided by it:
  // two before means third, 1000 / 3 = 333. First and second add a win. The level moves when the
  // wins reach 10, 20 or 30: 0 to 1, 1 to 2, 2 stays, and 3 goes back to 0.
  struct {
    int before;  // cars finished before the player
    int winnerBefore, levelBefore;
    int cash, winnerAfter, levelAfter;
  } cases[] = {{2, 0, 0, 333, 0, 0},  // third: paid a third, no win
               {1, 0, 0, 500, 1, 0},  // second: a win
               {0, 9, 0, 1000, 10, 1},  {0, 19, 1, 1000, 20, 2},
               {0, 29, 2, 1000, 30, 2}, {0, 9, 3, 1000, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before * 100 + c.winnerBefore);
    // Finishers, cash, wins and level are all set again for each row, since SaveEvent changes the
    // saved values and the next row would otherwise build on them.
    done.assign(c.before, "Other");
    Saved::Set(keys::Cash, 0);
    Saved::Set(keys::OnlineWinner(EventTypeOnline::Race), c.winnerBefore);
    Saved::Set(keys::OnlineLevel(EventTypeOnline::Race), c.levelBefore);
    menu_->SaveEvent();
    EXPECT_EQ(Saved::Get(keys::Cash), c.cash);
    EXPECT_EQ(Saved::Get(keys::OnlineWinner(EventTypeOnline::Race)), c.winnerAfter);
    EXPECT_EQ(Saved::Get(keys::OnlineLevel(EventTypeOnline::Race)), c.levelAfter);
    // Only the range of this value is checked, 0 to 2, not which of the three it is.
    const int inherit = Saved::Get(keys::OnlineLevelInherit(EventTypeOnline::Race));
    EXPECT_TRUE(inherit >= 0 && inherit <= 2);
  }
  TheManager::onlineMode = false;
  // One step is run first so that a pending destroy would have taken effect before the holder is
  // looked at.
  Step(1);
  EXPECT_TRUE(holder) << "a record outside the starters is never destroyed";
}

TEST_F(ChallengeCityTest, TheFinishingTableKeepsThePlayersRowWithinFourRows) {
  ASSERT_TRUE(CloudSaving::Instance && OnlineCarManager::Instance);
  CloudSaving::Instance->username = "Player77";
  OnlineCarManager::Instance->_carList.resize(4);
  const Ref<GameObject> o = GameObject::Create("OnlineRecord");
  menu_->eventPropertiesOnline = o->AddComponent<EventProperties>();
  menu_->eventPropertiesOnline->cashReward = 1000;
  auto& done = GamePlayManager::Instance->CompleteList;
  // The cars still driving are named from the room's list (unnamed ones by their seat).
  done = {"PLAYER 3"};
  menu_->FillOnlineTable();
  const char* names[] = {"PLAYER 3", "YOU :", "PLAYER 1", "PLAYER 2"};
  const char* cash[] = {"1000", "500", "333", "250"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(menu_->namesTxt[row]->text, names[row]) << row;
    EXPECT_EQ(menu_->scoresTxt[row]->text, cash[row]) << row;
  }
  EXPECT_EQ(menu_->namesTxt[1]->color, Color(0, 1, 0, 1));

  // Five finishers would put the player sixth, outside the table. The player's row is held at the
  // fourth instead and shows the fourth share, 1000 / 4 = 250.
  done = {"A", "B", "C", "D", "E"};  // more finishers than rows
  menu_->FillOnlineTable();
  EXPECT_EQ(menu_->namesTxt[3]->text, "YOU :");
  EXPECT_EQ(menu_->scoresTxt[3]->text, "250");
}

// Runs the gates against one shared clock, noAdTime, so each part sets the clock again before its
// call. The result tells whether an advert was shown, and the clock afterwards tells whether the
// gate reset it.
TEST_F(ChallengeCityTest, ExitGatesByThresholdAndTheirNoAdTimeRule) {
  TheManager::noAdTime = 45;
  EXPECT_FALSE(RunExitGate(kRetryGate)) << "retry waits for 60 s";
  EXPECT_FALSE(RunExitGate(kOnlineExitGate));
  // A gate that is still closed leaves the clock as it was, so the waiting time keeps adding up
  // across exits.
  EXPECT_EQ(TheManager::noAdTime, 45);
  Saved::Set(keys::RemoveAds, 1);
  EXPECT_FALSE(RunExitGate(kCancelGate));
  EXPECT_EQ(TheManager::noAdTime, 45) << "no adverts bought: nothing asked";
  Saved::Set(keys::RemoveAds, 0);
  ASSERT_TRUE(Advertisements::Instance);
  // The advert is not ready from the first frame. Without this wait the cancel gate below could
  // find nothing to show.
  ASSERT_TRUE(StepUntil([] { return Advertisements::Instance->IsInterstitialRedy(); }, 600))
      << "the local service fills the interstitial";
  TheManager::noAdTime = 45;
  EXPECT_TRUE(RunExitGate(kCancelGate)) << "a leave after 45 s shows the advert";
  EXPECT_EQ(TheManager::noAdTime, 0);
  // With the advert service gone, a gate can be past its threshold and still show nothing. That
  // separates the two rules: cancel keeps its 30 seconds for the next exit, while continue starts
  // again from 0 anyway.
  Destroy(Advertisements::Instance);
  Step(1);
  TheManager::noAdTime = 30;
  EXPECT_FALSE(RunExitGate(kCancelGate));
  EXPECT_EQ(TheManager::noAdTime, 30) << "a leave resets only when one showed";
  EXPECT_FALSE(RunExitGate(kContinueGate));
  EXPECT_EQ(TheManager::noAdTime, 0) << "continuing resets it anyway";
  // The clock stands exactly on the threshold here, so the continue gate stays closed and does not
  // reset it.
  TheManager::noAdTime = 20;
  RunExitGate(kContinueGate);
  EXPECT_EQ(TheManager::noAdTime, 20) << "strictly more than the threshold";
}

}  // namespace game::tests
