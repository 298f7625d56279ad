// The stock record a newly owned car starts with.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarRecord.h"
#include "tests/garage/GarageTest.h"

namespace game::tests {

// Supplies one filled-in set of stock properties, so that the tests can compare what
// WriteStockCarRecord stores with known inputs.
class StockCarRecordTest : public GarageTest {
 protected:
  // The component belongs to the holder, so the returned reference is valid only while the caller
  // keeps that object. The body, caliper, rim and window colours all differ, as do the tyre size
  // and rim ids, so a value written under the wrong key shows up as a mismatch.
  static StockCarProperties& Stock(GameObject& holder) {
    StockCarProperties& s = *holder.AddComponent<StockCarProperties>();
    s.carID = "020";
    s.stockTireSizeID = "030";
    s.stockRimID = "007";
    s.stockColor = Color(0.2f, 0.4f, 0.6f, 1);
    s.stockCaliperColor = Color(1, 0, 0, 1);
    s.stockRimColor = Color(0.9f, 0.9f, 0.9f, 1);
    s.stockWindowColor = Color(0, 0, 0, 0.5f);
    s.stockRimSoftness = 0.8f;
    s.stockRimMetallic = 0.3f;
    s.weight = 1350;
    s.stockSuspensionHeight = 0.12f;
    s.stockCamber = -2;
    s.stockCarViewDistance = 5.5f;
    s.stockLevelPointMultiplier = 1.25f;
    return s;
  }
};

TEST_F(StockCarRecordTest, WritesTheStockLookStanceAndWeight) {
  Ref<GameObject> holder = GameObject::Create("Template");
  WriteStockCarRecord("020", Stock(*holder));
  using namespace keys::car;
  // The spoiler and roof scoop ids are not among the properties filled in by Stock. They are fixed
  // starting values of the writer, as are the tyre type, the vinyl and sticker entries, the tyre
  // side and the build type.
  EXPECT_EQ(Saved::Get(CurrentSpoilerID.For("020")), "010");
  EXPECT_EQ(Saved::Get(CurrentRoofScoopID.For("020")), "010");
  EXPECT_EQ(Saved::Get(CurrentTireSizeID.For("020")), "030");
  EXPECT_EQ(Saved::Get(CurrentTireType.For("020")), "Standard");
  EXPECT_EQ(Saved::Get(CurrentRimID.For("020")), "007");
  // The single stockColor is spread over four painted parts, so all of them must match it. The
  // caliper and rim have colours of their own.
  for (const auto& paint :
       {CurrentBodyColor, CurrentHoodColor, CurrentRoofColor, CurrentSpoilerColor})
    EXPECT_EQ(Saved::Get(paint.For("020")), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(Saved::Get(CurrentCaliperColor.For("020")), Color(1, 0, 0, 1));
  EXPECT_EQ(Saved::Get(CurrentVinylType.For("020")), "Plain");
  EXPECT_EQ(Saved::Get(CurrentVinylName.For("020")), "000");
  EXPECT_EQ(Saved::Get(CurrentVinylColor.For("020")), Color::white);
  EXPECT_EQ(Saved::Get(CurrentWindowStickerColor.For("020")), Color::white);
  EXPECT_EQ(Saved::Get(CurrentWindowStickerID.For("020")), "000");
  EXPECT_EQ(Saved::Get(CurrentWindowStickerType.For("020")), "First");
  EXPECT_EQ(Saved::Get(CurrentRimColor.For("020")), Color(0.9f, 0.9f, 0.9f, 1));
  EXPECT_EQ(Saved::Get(CurrentTireSideID.For("020")), "010");
  // These five softness values are the same constant for any car. Only the rim takes its softness
  // and metallic from the properties, 0.8 and 0.3 here.
  for (const auto& soft : {CurrentBodySoftness, CurrentSpoilerSoftness, CurrentHoodSoftness,
                           CurrentRoofSoftness, CurrentCaliperSoftness})
    EXPECT_FLOAT_EQ(Saved::Get(soft.For("020")), 0.97f);
  for (const auto& metal : {CurrentBodyMetallic, CurrentSpoilerMetallic, CurrentHoodMetallic,
                            CurrentRoofMetallic, CurrentCaliperMetallic}) {
    // An absent float also reads as 0, so the value alone would pass if the writer had skipped the
    // key. Has proves that the zero was really stored.
    EXPECT_TRUE(Saved::Has(metal.For("020")));
    EXPECT_FLOAT_EQ(Saved::Get(metal.For("020")), 0);
  }
  EXPECT_FLOAT_EQ(Saved::Get(CurrentRimSoftness.For("020")), 0.8f);
  EXPECT_FLOAT_EQ(Saved::Get(CurrentRimMetallic.For("020")), 0.3f);
  EXPECT_EQ(Saved::Get(CurrentWindowColor.For("020")), Color(0, 0, 0, 0.5f));
  EXPECT_EQ(Saved::Get(CurrentBuildType.For("020")), "Street");
  EXPECT_FLOAT_EQ(Saved::Get(CurrentWeight.For("020")), 1350);
  EXPECT_FLOAT_EQ(Saved::Get(CurrentSuspensionHeightValue.For("020")), 0.12f);
  EXPECT_FLOAT_EQ(Saved::Get(CurrentCamberValue.For("020")), -2);
  EXPECT_FLOAT_EQ(Saved::Get(StockCarViewDistance.For("020")), 5.5f);
  EXPECT_FLOAT_EQ(Saved::Get(CurrentCarPointMultiplier.For("020")), 1.25f);
}

// Absence is tested with Has and not with Get, because a stored 0 and a missing key read the same.
// Writing the look must not make the car owned or touch its upgrade levels.
TEST_F(StockCarRecordTest, LeavesOwnershipUpgradesAndUnderGlowAlone) {
  Ref<GameObject> holder = GameObject::Create("Template");
  WriteStockCarRecord("020", Stock(*holder));
  using namespace keys::car;
  EXPECT_FALSE(Saved::Has(keys::CarOwned("020")));
  // CarLedEnabled can stand in this list with the levels because a braced list in a range-for
  // needs elements of one type. The LED colour has another key type and is therefore checked on
  // its own below.
  for (const auto& level :
       {CurrentEngineLevel, CurrentTransmissionLevel, CurrentTurboLevel, CurrentTireLevel,
        CurrentSuspensionLevel, CurrentNitroLevel, CarLedEnabled})
    EXPECT_FALSE(Saved::Has(level.For("020")));
  EXPECT_FALSE(Saved::Has(CurrentCarLedColor.For("020")));
}

// The writer itself overwrites the look; whether an owned car's record is written is the
// garage's SetCarPrefs to decide (tests/scenarios/GaragePurchaseTest.cpp).
TEST_F(StockCarRecordTest, TheStockRecordOverwritesTheLookButNotTheUpgrades) {
  Ref<GameObject> holder = GameObject::Create("Template");
  // Both keys are filled before the write with values the writer would not produce: rim "099" has
  // to give way to the stock "007", while engine level 7 has to survive.
  Saved::Set(keys::car::CurrentRimID.For("020"), std::string("099"));
  Saved::Set(keys::car::CurrentEngineLevel.For("020"), 7);
  WriteStockCarRecord("020", Stock(*holder));
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("020")), "007");
  // Seven is not the default, so this fails if the writer resets the level to 0 and also if it
  // deletes the key.
  EXPECT_EQ(Saved::Get(keys::car::CurrentEngineLevel.For("020")), 7);
}

}  // namespace game::tests
