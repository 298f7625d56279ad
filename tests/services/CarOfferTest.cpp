/*
 * Checks how a car offer from a JSON list turns into saved values, and when its window may open. A
 * test either calls ModifiedCarBought and reads the car's record back through Saved, or sets a
 * window template and drives ShowOffer and CloseOffer. The fixture gives each test a new CarOffer
 * holding the same list, so the expected values below are tied to that text.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/runtime/Runtime.h"
#include "services/CarOffer.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

// The entries differ on purpose. The first "010" has a roof colour that cannot be parsed and no
// spoiler or windowsColor; the second repeats its name with another rim. "040" has too few fields
// for the window but enough for a grant.
constexpr const char* kOffers = R"([
  {"name": "010", "rimID": "R5", "tireID": "030", "camberValue": 4.5, "suspensionValue": 0.1,
   "vinylType": "Colorful", "bodyColor": "FF0000", "bodyOverlayColor": "00FF00",
   "bodyGlossiness": 0.9, "bodyMetallic": 0.3, "bodyOverlayMainTex": "007",
   "hoodColor": "0000FF", "hoodGlossiness": 0.8, "hoodMetallic": 0.2,
   "roofColor": "not a colour", "roofGlossiness": 0.7, "roofMetallic": 0.1,
   "caliperColor": "FFFF00", "caliperGlossiness": 0.6, "caliperMetallic": 0,
   "rimColor": "FFFFFF", "rimGlossiness": 0.5, "rimMetallic": 1,
   "ledEnabled": 0, "ledColor": "00FFFF", "windowsSidebackColor": "00000080"},
  {"name": "010", "rimID": "other"},
  {"name": "040", "rimID": "R1", "windowsColor": "11223344", "windowsSidebackColor": "FFFFFF",
   "ledEnabled": 1.9}
])";

class CarOfferTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    offer = Spawn<CarOffer>("Offer");
    // The list is assigned after the spawn and no frame runs in between, so CarOffer has to read
    // it when a test calls in.
    offer->modifiedCars = kOffers;
  }
  Ref<CarOffer> offer;
};

TEST_F(CarOfferTest, GrantWritesTheOfferLookIntoTheRecord) {
  offer->ModifiedCarBought("010");
  namespace car = keys::car;
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("010")), 1);
  EXPECT_EQ(Saved::Get(keys::CarOwned("010")), 0);  // the grant does not own the car
  EXPECT_EQ(Saved::Get(car::CurrentBodyColor.For("010")), Color::red);
  // Glossiness is stored under the Softness keys: bodyGlossiness 0.9 comes back as body softness
  // 0.9.
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentBodySoftness.For("010")), 0.9f);
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentHoodMetallic.For("010")), 0.2f);
  // The overlay fields feed the vinyl keys: bodyOverlayColor becomes the vinyl colour and
  // bodyOverlayMainTex the vinyl name.
  EXPECT_EQ(Saved::Get(car::CurrentVinylColor.For("010")), Color::green);
  EXPECT_EQ(Saved::Get(car::CurrentVinylType.For("010")), "Colorful");
  EXPECT_EQ(Saved::Get(car::CurrentVinylName.For("010")), "007");
  EXPECT_EQ(Saved::Get(car::CurrentRimID.For("010")), "R5");  // the first entry wins
  EXPECT_EQ(Saved::Get(car::CurrentTireSizeID.For("010")), "030");
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentCamberValue.For("010")), 4.5f);
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentSuspensionHeightValue.For("010")), 0.1f);
  // A colour that does not parse is not written; its finish is.
  EXPECT_FALSE(Saved::Has(car::CurrentRoofColor.For("010")));
  EXPECT_FLOAT_EQ(Saved::Get(car::CurrentRoofSoftness.For("010")), 0.7f);
  // No spoiler in the entry: nothing written for it.
  EXPECT_FALSE(Saved::Has(car::CurrentSpoilerColor.For("010")));
  EXPECT_FALSE(Saved::Has(car::CurrentSpoilerSoftness.For("010")));
  // LEDs off, colour written all the same; only the side-back tint given: it tints the windows.
  EXPECT_EQ(Saved::Get(car::CarLedEnabled.For("010")), 0);
  EXPECT_EQ(Saved::Get(car::CurrentCarLedColor.For("010")), Color::cyan);
  const Color tint = Saved::Get(car::CurrentWindowColor.For("010"));
  // The last pair of eight hex digits is alpha: 0x80 is 128, about 0.502.
  EXPECT_NEAR(tint.a, 128 / 255.0f, 1e-6);
}

TEST_F(CarOfferTest, FrontTintWinsAndLedUsesTheWholeNumberPart) {
  offer->ModifiedCarBought("040");
  const Color tint = Saved::Get(keys::car::CurrentWindowColor.For("040"));
  EXPECT_NEAR(tint.r, 0x11 / 255.0f, 1e-6);
  // 1.9 is cut to 1, not rounded to 2.
  EXPECT_EQ(Saved::Get(keys::car::CarLedEnabled.For("040")), 1);
}

TEST_F(CarOfferTest, ACarWithoutAnEntryKeepsItsRecord) {
  offer->ModifiedCarBought("999");
  EXPECT_EQ(Saved::Get(keys::CarOfferBought("999")), 0) << "no version owned without its look";
  EXPECT_EQ(Prefs::Entries().size(), 0u);
}

TEST_F(CarOfferTest, OfferWindowOpensOnceAndCloses) {
  offer->showroomTemplate = GameObject::Create("OfferWindowTemplate");
  offer->ShowOffer("999");  // no entry
  EXPECT_FALSE(offer->showroom);
  offer->ShowOffer("040");  // an entry that lacks fields its grant writes
  EXPECT_FALSE(offer->showroom);
  offer->ShowOffer("010");
  ASSERT_TRUE(offer->showroom);
  EXPECT_EQ(offer->selectedCarID, "010");
  const auto window = offer->showroom;
  offer->ShowOffer("010");  // one window at a time
  EXPECT_EQ(offer->showroom, window);
  offer->CloseOffer();
  // The frame lets the destroyed window go. The separate reference then reads false, which proves
  // that the object itself is gone and not just the component's link to it.
  Runtime::RunFrames(1);
  EXPECT_FALSE(window);
  EXPECT_FALSE(offer->showroom);
  offer->CloseOffer();  // nothing open: nothing happens
}

TEST_F(CarOfferTest, NoOfferListOpensNothing) {
  // With a template set, only the list text can keep the window shut.
  offer->showroomTemplate = GameObject::Create("OfferWindowTemplate");
  for (const char* text : {"", "[]", "not json"}) {
    offer->modifiedCars = text;
    offer->ShowOffer("010");
    EXPECT_FALSE(offer->showroom) << text;
  }
}

}  // namespace
}  // namespace game::tests
