/*
 * Checks how a customisation choice becomes saved data. StoreCustomisation selects what to write
 * by the menu's kind text, stores the matching fields of the choice under per-car keys, and
 * returns what the caller should do next, such as which sound to play. Payment is a separate call,
 * ChargeCustomisation, so storing alone does not change the cash. Some kinds also update the
 * current ids held in TheManager, which is why the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/CustomisationStore.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/EngineTest.h"

namespace game::tests {
namespace {

namespace car = keys::car;

class CustomisationStoreTest : public testing_support::EngineTest {
 protected:
  // Prefs are switched to memory before anything is stored, so each test starts without entries.
  // The two colours differ in every component, alpha included, so the tests can tell which one a
  // kind used.
  void SetUp() override {
    EngineTest::SetUp();
    Prefs::UseMemory();
    TheManager::ResetForTests();
    choice.pickerColor = {0.2f, 0.4f, 0.6f, 0.5f};
    choice.colorToSet = {0.9f, 0.8f, 0.7f, 1};
    choice.softness = 0.85f;
    choice.metallic = 0.3f;
  }
  void TearDown() override {
    TheManager::ResetForTests();
    EngineTest::TearDown();
  }
  // Each test adjusts only the fields that its kind reads and keeps the rest from SetUp.
  CustomisationChoice choice;
};

TEST_F(CustomisationStoreTest, FullBodyPaintCoversFourPartsAndClearsAnEarlierMetal) {
  choice.metallic = 0;  // the paint menus set no metallic
  // An earlier metal finish on the roof must not shine through new paint. The store therefore has
  // to write the metallic 0 explicitly; skipping it would leave 0.9 in place.
  Saved::Set(car::CurrentRoofMetallic.For("010"), 0.9f);
  const auto stored = StoreCustomisation("FULL BODY PAINT", "010", "010", choice);
  EXPECT_EQ(stored.sound, CustomisationSound::Paint);
  for (const auto& [color, softness, metallic] :
       {std::tuple{car::CurrentBodyColor, car::CurrentBodySoftness, car::CurrentBodyMetallic},
        std::tuple{car::CurrentHoodColor, car::CurrentHoodSoftness, car::CurrentHoodMetallic},
        std::tuple{car::CurrentRoofColor, car::CurrentRoofSoftness, car::CurrentRoofMetallic},
        std::tuple{car::CurrentSpoilerColor, car::CurrentSpoilerSoftness,
                   car::CurrentSpoilerMetallic}}) {
    EXPECT_EQ(Saved::Get(color.For("010")), choice.pickerColor) << color.suffix;
    EXPECT_FLOAT_EQ(Saved::Get(softness.For("010")), 0.85f) << softness.suffix;
    EXPECT_EQ(Saved::Get(metallic.For("010")), 0.0f) << metallic.suffix;
  }
  // The calipers are not part of the full body paint and keep whatever they had, here nothing.
  EXPECT_FALSE(Saved::Has(car::CurrentCaliperColor.For("010")));
}

// Paint kinds take pickerColor, while metal kinds take colorToSet together with the metallic
// value. The last check makes sure that neither one spills over to the body.
TEST_F(CustomisationStoreTest, PartPaintAndMetalUseTheirOwnColour) {
  StoreCustomisation("CALIPER PAINT", "010", "010", choice);
  EXPECT_EQ(Saved::Get(car::CurrentCaliperColor.For("010")), choice.pickerColor);
  StoreCustomisation("RIMS METAL", "010", "010", choice);
  EXPECT_EQ(Saved::Get(car::CurrentRimColor.For("010")), choice.colorToSet);
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentRimMetallic.For("010")), 0.3f);
  EXPECT_FALSE(Saved::Has(car::CurrentBodyColor.For("010")));
}

TEST_F(CustomisationStoreTest, TintLedsRimsStanceAndVinyl) {
  StoreCustomisation("WINDOW TINT", "010", "010", choice);
  // The strength of the tint is the alpha of pickerColor, 0.5. The alpha of colorToSet is 1, so
  // using the wrong colour would fail here.
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentWindowColor.For("010")).a, 0.5f);  // the tint

  EXPECT_EQ(StoreCustomisation("LEDS", "010", "010", choice).sound, CustomisationSound::Install);
  EXPECT_EQ(Saved::Get(car::CarLedEnabled.For("010")), 1);

  choice.rimPartNo = "R7";
  choice.tireSizeID = "050";
  // Rims and tyre size are stored in one step, and the ids in TheManager follow, so code reading
  // the current car from there agrees with the saved record.
  StoreCustomisation("RIMS", "010", "010", choice);
  EXPECT_EQ(Saved::Get(car::CurrentRimID.For("010")), "R7");
  EXPECT_EQ(Saved::Get(car::CurrentTireSizeID.For("010")), "050");
  EXPECT_EQ(TheManager::currentRimID, "R7");
  EXPECT_EQ(TheManager::currentTireSizeID, "050");

  choice.camberValue = 7.5f;
  choice.heightValue = 0.12f;
  // The two ids differ here on purpose: the stance is stored under the third argument, "040", and
  // not under the second.
  StoreCustomisation("TUNING STANCE", "010", "040", choice);
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentCamberValue.For("040")), 7.5f);
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentSuspensionHeightValue.For("040")), 0.12f);

  choice.vinylName = "012";
  // The stored type is "Camouflage", not the menu text, and the result asks the caller to reload
  // the car's values.
  const auto vinyl = StoreCustomisation("CAMOUFLAGE VINYLS", "010", "010", choice);
  EXPECT_TRUE(vinyl.reloadCarValues);
  EXPECT_EQ(Saved::Get(car::CurrentVinylType.For("010")), "Camouflage");
  EXPECT_EQ(Saved::Get(car::CurrentVinylName.For("010")), "012");
}

// A kind that matches nothing stores nothing and has no sound. The charge takes 500 - 500 = 0 all
// the same, and the single entry left in Prefs is that cash value.
TEST_F(CustomisationStoreTest, AKindOfNoRowOnlyCharges) {
  Saved::Set(keys::Cash, 500);
  ChargeCustomisation(500);
  const auto stored = StoreCustomisation("BODY KIT", "010", "010", choice);
  EXPECT_EQ(stored.sound, CustomisationSound::None);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(Prefs::Entries().size(), 1u);
}

}  // namespace
}  // namespace game::tests
