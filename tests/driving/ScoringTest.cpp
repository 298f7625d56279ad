// Drift and jump scoring on a controller built in code: the title bands, the cash bonus, the
// nitro refill, best scores and what a closed score banks.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "driving/MenuController.h"
#include "platform/math/Mathf.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/Widget.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

// Checks how MenuController turns a drift or jump distance into titles, cash, nitro and stored
// bests. Most tests set scoreType and scoreToShow by hand, call the drifting or jumped step that a
// running score uses, then close it with FinishedScore or FinishedJumpScore and read the labels,
// the car's tank and the saved values. The title, bonus and message length rules are static
// functions, so they are also checked directly as tables. A bonus lives in three menu fields, the
// active flag, its starting score and the pending cash, which carry over from one call to the next
// until the score closes.
class ScoringTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterDrivingComponents();
    // Bests are saved per car, so this id is the one the BestJump and BestDrift keys are built
    // from below.
    TheManager::currentCarID = "010";
    menu_ = GameObject::Create("Menu")->AddComponent<MenuController>();
    car_ = GameObject::Create("Car")->AddComponent<VehicleController>();
    menu_->vehicleController = car_;
    menu_->scoreTypeLabel = GameObject::Create("Type")->AddComponent<Label>();
    menu_->scoreLabel = GameObject::Create("Score")->AddComponent<Label>();
    menu_->extraNosLabel = GameObject::Create("Nos")->AddComponent<Label>();
    // Hidden from the start, so finding it active later means a refill showed it.
    menu_->extraNosLabel->gameObject().SetActive(false);
    menu_->bestScoreTextLabel = GameObject::Create("BestText")->AddComponent<Label>();
    // The cap that refills stop at: with 190 in the tank only 10 more fits.
    TheManager::maxNosTank = 200;
  }
  Ref<MenuController> menu_;
  Ref<VehicleController> car_;
};

TEST_F(ScoringTest, TitleBandsLastMatchWinsAndTheGapsKeepTheOldTitle) {
  // The rows sit on both sides of the band edges. A drift of 20 has no title and 21 has one, while
  // 10 falls in a gap for both kinds.
  struct Case {
    float score;
    const char* jump;  // nullptr: no band holds
    const char* drift;
  } cases[] = {{0, "JUMP", "DRIFT"},
               {4.9f, "JUMP", "DRIFT"},
               {5, "JUMP", nullptr},
               {10, nullptr, nullptr},
               {10.5f, "GOOD JUMP!", nullptr},
               {20, "GOOD JUMP!", nullptr},
               {21, "AWESOME JUMP!", "GOOD DRIFT!"},
               {51, "AMAZING JUMP!", "AWESOME DRIFT!"},
               {101, "INSANE JUMP!", "AMAZING DRIFT!"},
               {201, "OUTRAGEOUS JUMP!", "INSANE DRIFT!"},
               {301, "YOU ARE FLYING!", "INSANE DRIFT!"},
               {501, "YOU ARE FLYING!", "OUTRAGEOUS DRIFT!"},
               {1001, "YOU ARE FLYING!", "WOW!!!"}};
  for (const Case& c : cases) {
    const auto jump = MenuController::JumpTitle(c.score);
    const auto drift = MenuController::DriftTitle(c.score);
    // A dash stands for no title on both sides, so an absent result and a nullptr row compare
    // equal.
    EXPECT_EQ(jump ? std::string(jump->text) : "-", c.jump ? c.jump : "-") << c.score;
    EXPECT_EQ(drift ? std::string(drift->text) : "-", c.drift ? c.drift : "-") << c.score;
  }
  // In a gap the label keeps what it showed.
  menu_->scoreToShow = 15;
  // 15 puts "GOOD JUMP!" on the label first. The next call, at 10, finds no band, so the title
  // stays while the distance text still changes.
  menu_->JumpedScore();
  menu_->scoreToShow = 10;
  menu_->JumpedScore();
  EXPECT_EQ(menu_->scoreTypeLabel->text, "GOOD JUMP!");
  EXPECT_EQ(menu_->scoreLabel->text, "10 m");
}

TEST_F(ScoringTest, CashBonusAndNitroRefillAsATable) {
  // The drift bonus counts from the score at which it started: (30 - 21) x 2 = 18. The jump bonus
  // below takes the whole distance, 12 x 10 = 120.
  EXPECT_EQ(MenuController::DriftBonusCash(30, 21), 18);
  EXPECT_EQ(MenuController::JumpBonusCash(12), 120);
  EXPECT_EQ(MenuController::JumpBonusCash(0.25f), 2);  // 2.5 goes to the even 2

  // A score under 1 refills nothing. 40 adds half of itself, 20, unless the tank has less room:
  // 190 takes 10 and a full 200 takes none, and then the label stays hidden too.
  struct Case {
    float score, tank, added;
    bool label;
  } cases[] = {{0.9f, 0, 0, false}, {40, 0, 20, true}, {40, 190, 10, true}, {40, 200, 0, false}};
  for (const Case& c : cases) {
    car_->nitroAmount = c.tank;
    // Hidden again for each row, or the label shown by an earlier refill would hide a wrong result
    // in the full tank row.
    menu_->extraNosLabel->gameObject().SetActive(false);
    menu_->scoreType = "drift";
    menu_->scoreToShow = c.score;
    menu_->FinishedScore();
    EXPECT_FLOAT_EQ(car_->nitroAmount, c.tank + c.added) << c.score << " " << c.tank;
    EXPECT_EQ(menu_->extraNosLabel->gameObject().activeSelf(), c.label);
    EXPECT_EQ(menu_->scoreToShow, 0);
  }
}

TEST_F(ScoringTest, TheBonusPaysOnceWhenTheScoreCloses) {
  Saved::Set(keys::Cash, 100);
  menu_->scoreType = "drift";
  menu_->scoreToShow = 21;
  menu_->DriftingScore();  // the "GOOD DRIFT!" band starts the bonus at 21 m
  EXPECT_TRUE(menu_->cashBonusActive);
  menu_->scoreToShow = 30;
  // Works out the pending cash from the current score and the start at 21; nothing is paid until
  // the score closes.
  menu_->CashBonusArea();
  EXPECT_EQ(menu_->bonusCashTemp, 18);
  menu_->FinishedScore();
  Runtime::Step(0.02f);
  // The balance was 100 and the pending 18 is added once; the pending amount and the flag are
  // cleared with it.
  EXPECT_EQ(Saved::Get(keys::Cash), 118);
  EXPECT_FALSE(menu_->cashBonusActive);
  EXPECT_EQ(menu_->bonusCashTemp, 0);
}

// Every band that holds runs its own steps, not only the last: a long score still starts the
// "GOOD" band's bonus and a long drift still hides the multiplier.
TEST_F(ScoringTest, EachBandThatHoldsRunsItsStepsEvenWhenALaterBandWins) {
  menu_->driftMultiplierLabel = GameObject::Create("Multiplier")->AddComponent<Label>();
  // A jump of 350 is titled by the top band, yet the bonus starts because the "GOOD" band holds as
  // well. A drift of 3 hides the multiplier without a bonus, and 12 lies in the gap and does
  // neither.
  struct Case {
    const char* type;
    float score;
    bool bonus, multiplierHidden;
  } cases[] = {{"jump", 8, false, false},  {"jump", 12, true, false}, {"jump", 25, true, false},
               {"jump", 350, true, false}, {"drift", 3, false, true}, {"drift", 12, false, false},
               {"drift", 30, true, true},  {"drift", 60, true, true}, {"drift", 1200, true, true}};
  for (const Case& c : cases) {
    // Both are reset for each row. A bonus left running from the jump of 12 would keep 12 as its
    // start, and the check against 25 in the next row would fail.
    menu_->cashBonusActive = false;
    menu_->driftMultiplierLabel->gameObject().SetActive(true);
    menu_->scoreToShow = c.score;
    if (std::string(c.type) == "jump")
      menu_->JumpedScore();
    else
      menu_->DriftingScore();
    EXPECT_EQ(menu_->cashBonusActive, c.bonus) << c.type << " " << c.score;
    if (menu_->cashBonusActive) {
      EXPECT_EQ(menu_->bonusStartedScore, c.score);
    }
    EXPECT_EQ(!menu_->driftMultiplierLabel->gameObject().activeSelf(), c.multiplierHidden)
        << c.type << " " << c.score;
  }
  // A bonus already running keeps its start.
  menu_->cashBonusActive = true;
  menu_->bonusStartedScore = 22;
  menu_->scoreToShow = 70;
  menu_->DriftingScore();
  EXPECT_EQ(menu_->bonusStartedScore, 22);
}

TEST_F(ScoringTest, OpeningAPopupStopsTheFadeLeftFromTheLastOne) {
  menu_->scorePopupParent = GameObject::Create("Popup");
  // Stands for a popup caught partway through its fade; opening must bring it back to full opacity
  // as well as stop the tween.
  menu_->scorePopupParent->AddComponent<Widget>()->set_alpha(0.3f);
  const auto fade = menu_->scorePopupParent->AddComponent<AlphaTween>();
  menu_->scorePopupParent->AddComponent<ScaleTween>();
  fade->set_enabled(true);
  menu_->scorePopupParent->SetActive(false);
  menu_->StartedScore();
  EXPECT_FALSE(fade->enabled());
  EXPECT_TRUE(menu_->scorePopupParent->activeSelf());
  EXPECT_FLOAT_EQ(menu_->scorePopupParent->GetComponent<Widget>()->alpha(), 1);
}

TEST_F(ScoringTest, BestsAreStoredOnlyWhenBeatenAndADriftClosedAsAJumpBanksNothing) {
  // The score equals the stored best, so this covers the edge: only a strictly longer jump is
  // saved. The distance is banked either way, 12 / 1000 = 0.012 km.
  menu_->bestJumpScore = 12;
  menu_->scoreType = "jump";
  menu_->scoreToShow = 12;
  menu_->FinishedJumpScore();
  EXPECT_FALSE(Saved::Has(keys::car::BestJump.For("010"))) << "an equal jump is no best";
  EXPECT_FLOAT_EQ(menu_->jumpKM, 0.012f);
  menu_->scoreToShow = 14;
  menu_->FinishedJumpScore();
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::BestJump.For("010")), 14);
  EXPECT_EQ(menu_->bestScoreTextLabel->text, "BEST JUMP!");

  // A drift closed while the popup still belongs to the jump banks no drift and sets no best.
  menu_->scoreToShow = 80;
  menu_->FinishedScore();
  EXPECT_EQ(menu_->driftKM, 0);
  EXPECT_FALSE(Saved::Has(keys::car::BestDrift.For("010")));
  menu_->scoreType = "drift";
  menu_->scoreToShow = 80;
  menu_->FinishedScore();
  EXPECT_FLOAT_EQ(menu_->driftKM, 0.08f);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::BestDrift.For("010")), 80);
}

TEST_F(ScoringTest, PickupsPayAndMessagesLastByTheirLength) {
  menu_->GeneralCash(200);
  menu_->GeneralCash(200);
  EXPECT_EQ(Saved::Get(keys::Cash), 400);
  // Points are rounded for each pickup and then summed. With a multiplier of 1.26, two pickups
  // give 13 + 13 = 26, not the 25 that rounding the total would give.
  EXPECT_EQ(TheManager::currentLevelPoint(),
            2 * Mathf::RoundToInt(10 * TheManager::currentLevelPointMultiplier()));
  menu_->DiamondCollect("17");
  // A diamond raises the count and also sets a flag under its own id.
  EXPECT_EQ(Saved::Get(keys::Diamond), 1);
  EXPECT_EQ(Saved::Get(keys::DiamondCollected("17")), 1);
  menu_->GeneralItem("CollectibleMap", "3");
  EXPECT_EQ(Saved::Get(keys::ItemCollected("CollectibleMap", "3")), 1);

  // The second argument matters as well as the length: the same twelve characters last three times
  // as long with 0 as with 1.
  EXPECT_EQ(MenuController::MessageSeconds("twelve chars", 1), 2);
  EXPECT_EQ(MenuController::MessageSeconds("twelve chars", 0), 6);
  EXPECT_EQ(MenuController::MessageSeconds("five!", 3), 1);
}

}  // namespace
}  // namespace game::tests
