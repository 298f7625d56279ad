// Browsing the showroom with the arrows, pressed by an input script as a player would.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/WidgetPress.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Panel.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

// Steps through a showroom of four cars and checks what is shown, locked, stored and released on
// the way. Tests that need owned cars or records save them before Open, since the entry already
// shows saved values. Presses then go through the widgets, either directly or from a timed input
// script, so a disabled button refuses them as it would a player. Most results are read from the
// manager's fields straight after the press; scripts, fades, coroutines and removed objects need
// frames to be run first.
class GarageShowroomTest : public GarageWorld {
 protected:
  // Cash, cash, diamonds, and a store car whose diamond flag the real-money price overrides.
  void SetUp() override {
    GarageWorld::SetUp();
    // The last number is the car's shadow size. It differs from car to car, so a size taken from
    // the wrong car is noticed by the shadow test.
    WriteContent({{"010", 0, false, false, 0, 2.0f},
                  {"020", 1200, false, false, 0, 2.2f},
                  {"030", 50, true, false, 0, 2.4f},
                  {"210", 0, true, true, 1.99f, 2.6f}});
  }
  // Hides the base class's Click, which takes a full path; this one takes only the arrow's name
  // and puts kCars in front.
  static bool Click(const std::string& arrow) {
    return WidgetPress::Send(std::string(kCars) + arrow, WidgetAction::Click);
  }
  // A script that does not parse ends only this helper, not the calling test, which then goes on
  // without any input.
  static void Play(const std::string& script) {
    InputScriptLoad load = ParseInputScriptText(script);
    ASSERT_TRUE(load.script) << load.error;
    InputScriptPlayer::Play(std::move(*load.script));
  }
};

TEST_F(GarageShowroomTest, ArrowsBrowseOneCarAtATimeAndStopAtTheEnds) {
  MainGarageManager& mg = Open();
  ASSERT_EQ(mg.cars.size(), 4u);
  EXPECT_FALSE(mg.leftArrowCars->isEnabled());
  EXPECT_TRUE(mg.rightArrowCars->isEnabled());

  // The clicks fall at 0.1, 0.3 and 0.5 seconds and the checks below at about 0.2, 0.4 and 0.6, so
  // each check sees one more click than the last and has a margin on both sides.
  Play(R"([{"at": 0.1, "click": ")" + std::string(kCars) + R"(RightArrowCars"},
           {"after": 0.2, "click": ")" +
       std::string(kCars) + R"(RightArrowCars"},
           {"after": 0.2, "click": ")" +
       std::string(kCars) + R"(RightArrowCars"}])");
  const std::string shown[] = {"020", "030", "210"};
  for (int step = 0; step < 3; ++step) {
    Runtime::RunSeconds(0.2f, kFrame);
    SCOPED_TRACE(step);
    EXPECT_EQ(mg.currentCarID, shown[step]);
    EXPECT_EQ(TheManager::currentCarID, shown[step]);
    // A list of exactly one index also proves that the car shown before was hidden. Car 0 was on
    // show at the start, hence step + 1.
    EXPECT_EQ(ActiveCars(mg), std::vector<int>{step + 1});
    EXPECT_TRUE(mg.leftArrowCars->isEnabled());
  }
  EXPECT_FALSE(mg.rightArrowCars->isEnabled()) << "last car";
  EXPECT_FALSE(Click("RightArrowCars")) << "a disabled arrow takes no click";
  EXPECT_EQ(mg.currentCarID, "210");
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010") << "browsing does not store the car";

  // Three presses with no frame between them: each must move the car at once and leave the arrow
  // enabled until the first car is reached.
  for (int step = 2; step >= 0; --step) ASSERT_TRUE(Click("LeftArrowCars"));
  EXPECT_EQ(mg.currentCarID, "010");
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{0});
  EXPECT_FALSE(mg.leftArrowCars->isEnabled());
}

TEST_F(GarageShowroomTest, LockedCarsShowTheirPriceRealOverDiamondOverCash) {
  MainGarageManager& mg = Open();
  EXPECT_FALSE(mg.carLockedParent->activeSelf()) << "010 is owned";

  ASSERT_TRUE(Click("RightArrowCars"));  // 020: cash
  EXPECT_TRUE(mg.carLockedParent->activeSelf());
  EXPECT_FALSE(mg.openMapsButton->isEnabled());
  EXPECT_FALSE(mg.carDashboardParent->activeSelf());
  EXPECT_TRUE(mg.cashPriceParent->activeSelf());
  EXPECT_FALSE(mg.diamondPriceParent->activeSelf());
  EXPECT_FALSE(mg.realPriceParent->activeSelf());
  EXPECT_EQ(mg.priceLabel->text, "1,200");
  // The label is grouped for reading, but the price itself stays a plain number.
  EXPECT_EQ(mg.currentPrice, 1200);

  ASSERT_TRUE(Click("RightArrowCars"));  // 030: diamonds
  EXPECT_FALSE(mg.cashPriceParent->activeSelf());
  EXPECT_TRUE(mg.diamondPriceParent->activeSelf());
  EXPECT_EQ(mg.diamondPriceLabel->text, "50");

  ASSERT_TRUE(Click("RightArrowCars"));  // 210: real money wins over its diamond flag
  EXPECT_FALSE(mg.cashPriceParent->activeSelf());
  EXPECT_FALSE(mg.diamondPriceParent->activeSelf());
  EXPECT_TRUE(mg.realPriceParent->activeSelf());
  // The label shows whole units, so 1.99 appears as 2.
  EXPECT_EQ(mg.realPriceLabel->text, "2");

  ASSERT_TRUE(Click("LeftArrowCars"));  // back to a cash car: still locked, no new fade
  ASSERT_TRUE(Click("LeftArrowCars"));
  ASSERT_TRUE(Click("LeftArrowCars"));  // 010 owned again
  EXPECT_FALSE(mg.carLockedParent->activeSelf());
  EXPECT_TRUE(mg.openMapsButton->isEnabled());
  EXPECT_TRUE(mg.carDashboardParent->activeSelf());
}

TEST_F(GarageShowroomTest, OwnedCarStatisticsFollowTheDistanceUnit) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CurrentCarID, std::string("010"));
  // Both cars get the same records, so a label that changes after browsing does so through the
  // conversion and not because of the other car.
  for (const char* id : {"010", "020"}) {
    Saved::Set(keys::CarOwned(id), 1);
    Saved::Set(keys::car::TotalDrive.For(id), 1000.0f);
    Saved::Set(keys::car::BestDrift.For(id), 2000.0f);
    Saved::Set(keys::car::BestJump.For(id), 100.0f);
  }
  Saved::Set(keys::DistanceUnit, std::string("Mile"));
  MainGarageManager& mg = Open();
  // At entry only the distance is converted.
  EXPECT_EQ(mg.totalDriveLabel->text, "621");
  EXPECT_EQ(mg.bestDriftLabel->text, "2,000");
  EXPECT_EQ(mg.bestJumpLabel->text, "100");
  ASSERT_TRUE(Click("RightArrowCars"));  // browsing converts all three
  EXPECT_EQ(mg.totalDriveLabel->text, "621");
  // At about 0.6214 miles to the kilometre, 2000 becomes 1242.7 and is shown as 1,243; a jump of
  // 100 becomes 62.
  EXPECT_EQ(mg.bestDriftLabel->text, "1,243");
  EXPECT_EQ(mg.bestJumpLabel->text, "62");
  EXPECT_TRUE(mg.showOfferBtnObj->activeSelf()) << "owned, offer version not bought";
}

TEST_F(GarageShowroomTest, ShadowSizeComesFromTheShownCarsOwnUnderGlow) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CurrentCarID, std::string("010"));
  Saved::Set(keys::CarOwned("010"), 1);
  Saved::Set(keys::CarOwned("020"), 1);
  Saved::Set(keys::car::CarLedEnabled.For("020"), 1);
  Saved::Set(keys::car::CurrentCarLedColor.For("020"), Color(0, 1, 0, 1));
  MainGarageManager& mg = Open();
  auto shadowOf = [&](int k) {
    return mg.cars[k]->GetComponent<CarKeeper>()->shadowProjector->GetComponent<Projector>();
  };
  auto ledOf = [&](int k) { return mg.cars[k]->GetComponent<CarKeeper>()->ledProjector; };

  // Car 010 (built first, shadow 2.0) is on show; the last car built has shadow 2.6.
  EXPECT_NEAR(ledOf(0)->GetComponent<Projector>()->orthographicSize, 2.0f * 1.15f, 1e-4f);
  // With the under-glow off the shadow keeps its own 2.0, although the glow's projector is already
  // sized to 2.0 * 1.15 = 2.3.
  EXPECT_NEAR(shadowOf(0)->orthographicSize, 2.0f, 1e-4f);
  EXPECT_FALSE(ledOf(0)->activeSelf());

  ASSERT_TRUE(Click("RightArrowCars"));  // 020, under-glow on: the shadow shrinks to 0.7 of it
  EXPECT_TRUE(ledOf(1)->activeSelf());
  // 2.2 * 1.15 gives a glow of 2.53, and 0.7 of that is a shadow of 1.771, which leaves a lit rim
  // around it.
  EXPECT_NEAR(shadowOf(1)->orthographicSize, 2.2f * 1.15f * 0.7f, 1e-4f);
  // The under-glow material is shared through TheManager, so showing a car has to put that car's
  // stored colour on it.
  EXPECT_EQ(TheManager::carLedMat->color(), Color(0, 1, 0, 1));
}

TEST_F(GarageShowroomTest, RimsAreReplacedNotStacked) {
  MainGarageManager& mg = Open();
  auto parts = mg.cars[0]->GetComponent<PartKeeperSimple>();
  auto stock = mg.cars[0]->GetComponent<StockCarProperties>();
  const Ref<GameObject> firstRim = stock->rimsFirst[1];
  ASSERT_TRUE(firstRim);
  EXPECT_FLOAT_EQ(firstRim->transform().localEulerAngles().y, 180) << "right-hand wheels face out";
  mg.InstantiateCurrentRims(0, *stock);
  // The old rim is looked at only after a frame, which gives its removal time to take effect.
  Runtime::Step(kFrame);
  EXPECT_FALSE(firstRim) << "the rim it replaced is gone";
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // A rim added without removing the old one would make three children.
    EXPECT_EQ(parts->wheelPositions[k]->transform().childCount(), 2) << "one rim and one tyre";
  }
}

TEST_F(GarageShowroomTest, EachBackdropReleasesTheTextureOfThePreviousOne) {
  MainGarageManager& mg = Open();
  // Counted after the entry, so textures made while opening the garage are not blamed on the
  // backdrops.
  const int before = RuntimeAssets::Count();
  for (int opening = 0; opening < 3; ++opening) {
    mg.freezeCo = mg.StartCoroutine(mg.FreezeFrame());
    Runtime::RunFrames(3, kFrame);
  }
  // Three openings may add one texture in total, the one in use; keeping the earlier ones would
  // give before + 3.
  EXPECT_EQ(RuntimeAssets::Count(), before + 1);
  ASSERT_TRUE(mg.renderTexture);
  EXPECT_EQ(mg.mainCamera->targetTexture, mg.renderTexture);
  EXPECT_TRUE(mg.renderedTextureObject->activeSelf());
  mg.DisableBlur();
  // A camera with a target texture draws into it and not to the screen, so closing the backdrop
  // must detach it.
  EXPECT_FALSE(mg.mainCamera->targetTexture);
  EXPECT_FALSE(mg.renderedTextureObject->activeSelf());
}

TEST_F(GarageShowroomTest, SelectButtonStoresAnOwnedCarOnShowAndIsOutOfReachOnALockedOne) {
  Saved::Set(keys::GameStatus, 1);
  Saved::Set(keys::CurrentCarID, std::string("010"));
  Saved::Set(keys::CarOwned("010"), 1);
  Saved::Set(keys::CarOwned("030"), 1);
  MainGarageManager& mg = Open();
  const std::string select = std::string(kCars) + "CustomizationButtons/SelectCarButton";
  ASSERT_TRUE(Click("RightArrowCars"));  // 020, locked: selecting it would hand out a free car
  EXPECT_FALSE(WidgetPress::Send(select, WidgetAction::Click));
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");

  ASSERT_TRUE(Click("RightArrowCars"));  // 030, owned
  ASSERT_TRUE(WidgetPress::Send(select, WidgetAction::Click));
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "030");
  // Index 2 is car 030: selecting stores the car and leaves it on show.
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{2});
}

TEST_F(GarageShowroomTest, LockedPanelFadesInOnceFromAnOwnedCar) {
  MainGarageManager& mg = Open();
  auto panel = mg.carLockedParent->GetComponent<Panel>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Click("RightArrowCars"));  // owned 010 -> locked 020: the fade starts from 0
  // Read before any frame has run, so the press itself must set the panel to 0.
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  Runtime::RunSeconds(1.0f, kFrame);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  ASSERT_TRUE(Click("RightArrowCars"));  // locked 030: already showing, no new fade
  // Again read with no frame in between: a restarted fade would show 0 here.
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_TRUE(mg.carLockedParent->activeSelf());
}

}  // namespace game::tests
