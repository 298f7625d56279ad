// The rim menu through the garage's widgets: it opens on the installed rim and its price, the
// arrows step rims and price together, the tyre size changes neither, back leaves the car's own
// four rims and four tyres, and a confirmed rim and size are charged, stored and mounted.
#include <gtest/gtest.h>

#include "core/PartProperties.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TireSizes.h"
#include "platform/text/NumberFormat.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
// Drives the garage's rim menu by clicking widgets found by scene path, then reads the manager's
// public fields and the children of the wheel anchors to see what is on show. The fixture writes a
// small catalogue of rims and tyres; OpenRims stores a rim and a size, enters the garage again and
// clicks through to the menu. Destroyed previews and the sliding dots need frames to settle, so
// tests run frames before checking those. The last test calls the body-part loaders and the
// showing step directly, without clicks.
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kSelector = "UI Root/ScreenRatioPivot/SelectorDots/";
constexpr const char* kSize = "UI Root/ScreenRatioPivot/RimSizeSetter/";
// Labels for failure traces, in the index order of wheelPositions: the size test pairs wheel 0
// with showingRimsFL and wheel 1 with showingRimsFR.
constexpr const char* kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// The part number goes in as a quoted string, which keeps its leading zeros, and the price as a
// bare number. Nothing is escaped, so names and numbers must hold no quotes or backslashes.
std::string PartTemplate(const std::string& name, const std::string& partNo, int price) {
  return R"({"kind": "template", "root": {"name": ")" + name +
         R"(", "components": [{"type": "PartProperties", "fields": {"partNo": ")" + partNo +
         R"(", "price": )" + std::to_string(price) + "}}]}}";
}

// The names of the active objects on one wheel anchor of the car on show.
std::vector<std::string> OnWheel(const MainGarageManager& mg, int wheel) {
  std::vector<std::string> names;
  const Transform& anchor = mg.currentPartKeeper->wheelPositions[wheel]->transform();
  // Inactive children are skipped, so a rim that is mounted but hidden does not count as shown.
  // "Rim002(Clone)" is listed as "Rim002"; without the suffix find gives npos and substr keeps the
  // whole name.
  for (int k = 0; k < anchor.childCount(); ++k)
    if (GameObject& child = anchor.GetChild(k)->gameObject(); child.activeSelf())
      names.push_back(child.name().substr(0, child.name().find("(Clone)")));
  return names;
}
}  // namespace

class GarageRimsTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    // Three rims for sale (the car's stock rim "001" first) and one that names no part.
    assets_.Resource("Wheels/Rims/001", PartTemplate("Rim001", "001", 1000));
    assets_.Resource("Wheels/Rims/002", PartTemplate("Rim002", "002", 2500));
    assets_.Resource("Wheels/Rims/003", PartTemplate("Rim003", "003", 4000));
    // With no PartProperties component this rim has neither part number nor price, so the menu
    // must leave it out although its file sits in the same folder.
    assets_.Resource("Wheels/Rims/009", R"({"kind": "template", "root": {"name": "Rim009"}})");
    // The loop includes the top level, so the size buttons find a tyre at both ends of the range.
    // The tyres cost 0, which lets the purchase test expect the rim's price alone.
    for (int level = 0; level <= kMaxRimSizeLevel; ++level) {
      const std::string id = getTireSizeID(level);
      assets_.Resource("Wheels/Tires/Standard/" + id + "_Tire", PartTemplate("Tire" + id, id, 0));
    }
  }
  // The garage with `rim` stored as the car's rim, then the rim menu.
  MainGarageManager& OpenRims(const std::string& rim = "001", const std::string& tireSize = "010") {
    // The rim and size are stored between the two entries, so the second entry is the one that
    // starts from them. Storing them after Reenter would leave the wheels as the first entry set
    // them.
    Open();
    Saved::Set(keys::car::CurrentRimID.For("010"), rim);
    Saved::Set(keys::car::CurrentTireSizeID.For("010"), tireSize);
    MainGarageManager& mg = Reenter();
    // These are EXPECT and not ASSERT because gtest's fatal checks can only be used in functions
    // returning void. A failed click is reported, but the test goes on.
    EXPECT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
    EXPECT_TRUE(
        Click(std::string(kScreen) + "MainMenu/VisualParent/VisualButtonsPivot/RimsButton"));
    EXPECT_EQ(mg.currentCustomizationMenu, "Rims");
    return mg;
  }
  // Joins the visible rims with commas, so comparing with a single name also proves that no second
  // rim shows: two at once would read "Rim001,Rim002". An empty result means the wheel has no
  // visible rim.
  static std::string ShownRim(const MainGarageManager& mg, int wheel = 0) {
    std::string shown;
    for (const std::string& name : OnWheel(mg, wheel))
      if (name.starts_with("Rim")) shown += (shown.empty() ? "" : ",") + name;
    return shown;
  }
  static std::string ShownTire(const MainGarageManager& mg, int wheel = 0) {
    std::string shown;
    for (const std::string& name : OnWheel(mg, wheel))
      if (name.starts_with("Tire")) shown += (shown.empty() ? "" : ",") + name;
    return shown;
  }
};

TEST_F(GarageRimsTest, OpensOnTheInstalledRimAndTheArrowsStepRimAndPriceTogether) {
  MainGarageManager& mg = OpenRims("002");
  // The index counts from 0 over the rims for sale, so stored rim "002" is entry 1 of 001, 002,
  // 003.
  EXPECT_EQ(mg.currentArrayNumber, 1);
  EXPECT_EQ(mg.currentCustomizationName, "RIMS");
  EXPECT_EQ(mg.currentCustomizationPrice, 2500);
  EXPECT_EQ(mg.customizationCostLabel->text, "2,500");
  EXPECT_EQ(mg.currentShowingArray.size(), 3u) << "the rim without PartProperties is not sold";
  EXPECT_EQ(mg.selectorDots.size(), 3u);
  for (int wheel = 0; wheel < 4; ++wheel) EXPECT_EQ(ShownRim(mg, wheel), "Rim002") << wheel;

  struct Step {
    const char* arrow;
    bool taken;  // a disabled arrow takes no click
    int index, price;
    bool up, down;  // the arrows enabled after the step
  } steps[] = {{"DownArrow", true, 2, 4000, true, false},
               {"DownArrow", false, 2, 4000, true, false},
               {"UpArrow", true, 1, 2500, true, true},
               {"UpArrow", true, 0, 1000, false, true},
               {"UpArrow", false, 0, 1000, false, true}};
  // The walk starts at index 1 and goes 2, 2, 1, 0, 0. The repeated entries click a disabled
  // arrow, where Click must return false and the index, price, rim and dots must stay put.
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.index));
    EXPECT_EQ(Click(std::string(kSelector) + s.arrow), s.taken);
    Runtime::RunFrames(40, kFrame);  // the dots' slide
    EXPECT_EQ(mg.currentArrayNumber, s.index);
    EXPECT_EQ(mg.currentCustomizationPrice, s.price);
    EXPECT_EQ(mg.customizationCostLabel->text, Format(s.price, "n0"));
    // Part numbers start at 1 and indexes at 0, so index 2 must show "Rim003". The last wheel is
    // read here to prove that the step reaches beyond the first one.
    EXPECT_EQ(ShownRim(mg, 3), "Rim00" + std::to_string(s.index + 1));
    EXPECT_EQ(mg.selectorUpArrow->isEnabled(), s.up);
    EXPECT_EQ(mg.selectorDownArrow->isEnabled(), s.down);
    EXPECT_NEAR(mg.partSelectorDots->transform().localPosition().y, s.index * mg.dotDistance,
                1e-3f);
  }
  // The disabled arrow swallows clicks at index 0, so the handler is called directly to show that
  // it has its own stop and neither wraps round nor goes to -1.
  mg.currentDirection = -1;
  mg.SelectorArrow();  // a step past the end that reaches the code
  EXPECT_EQ(mg.currentArrayNumber, 0);
  EXPECT_EQ(mg.currentCustomizationPrice, 1000);
}

TEST_F(GarageRimsTest, AStoredRimNotForSaleStartsTheListAtItsFirstRim) {
  MainGarageManager& mg = OpenRims("009");
  EXPECT_EQ(mg.currentArrayNumber, 0);
  EXPECT_EQ(mg.currentCustomizationPrice, 1000);
  EXPECT_EQ(ShownRim(mg), "Rim001");
}

TEST_F(GarageRimsTest, TheDotsSlideByTheDistanceTheyArePlacedAt) {
  Open();
  MainGarageManager& mg = *MainGarageManager::Instance;
  // The distance must be set before OpenRims, which places the dots at 0, -50 and -100.
  mg.dotDistance = 50;
  mg.OpenVisual();
  mg.OpenRims();
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(mg.selectorDots[k]->transform().localPosition().y, -50.0f * k, 1e-4f);
  mg.currentDirection = 1;
  // Both steps are taken before a frame runs, so the second lands while the first slide is still
  // pending. The parent must end at 2 * 50 = 100, which brings the dot at -100 back to 0.
  mg.SelectorArrow();
  mg.SelectorArrow();
  Runtime::RunFrames(40, kFrame);
  EXPECT_NEAR(mg.partSelectorDots->transform().localPosition().y, 100, 1e-3f)
      << "the dot shown stands where the first one did";
}

TEST_F(GarageRimsTest, TheSizeStartsAtTheStockSizeAndStopsAtBothEndsWithoutTouchingPriceOrRim) {
  MainGarageManager& mg = OpenRims("003", "040");
  // OpenRims stored size "040", yet the menu starts from "010", which is level 6, the top of the
  // range. That is why the larger button starts disabled.
  EXPECT_EQ(mg.selectedTireSizeID, "010") << "the stock size, whatever is stored";
  EXPECT_EQ(mg.currentRimSizeLevel, 6);
  EXPECT_FALSE(mg.largerRimButton->isEnabled());
  struct Step {
    const char* button;
    int level;
  } steps[] = {{"SmallerRimButton", 5},
               {"SmallerRimButton", 4},
               {"SmallerRimButton", 3},
               {"SmallerRimButton", 2},
               {"SmallerRimButton", 1},
               {"SmallerRimButton", 0},
               {nullptr, 0},  // the code's own stop below the smallest size
               {"LargerRimButton", 1},
               {"LargerRimButton", 2}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button ? s.button : "SmallerRimButton()") + " to " +
                 std::to_string(s.level));
    // The entry without a button name calls the handler directly, since at level 0 the button is
    // disabled and a click would not get through.
    if (s.button)
      ASSERT_TRUE(Click(std::string(kSize) + s.button));
    else
      mg.SmallerRimButton();
    const std::string id = getTireSizeID(s.level);
    const float scale = TheManager::CurrentRimSize(id);
    EXPECT_EQ(mg.currentRimSizeLevel, s.level);
    EXPECT_EQ(mg.selectedTireSizeID, id);
    // Each level is about a sixth of the bar: level 3 gives 0.499998 and level 6 would give
    // 0.999996, hence a tolerance in place of an exact match.
    EXPECT_NEAR(mg.rimSizeBar->value(), s.level * 0.166666f, 1e-5f);
    EXPECT_EQ(mg.smallerRimButton->isEnabled(), s.level > 0);
    EXPECT_EQ(mg.currentCustomizationPrice, 4000);
    EXPECT_EQ(ShownRim(mg, 1), "Rim003");
    EXPECT_EQ(ShownTire(mg, 1), "Tire" + id);
    // Index 2 is Rim003, the rim on show. The size scales y and z and leaves x at 1, so the
    // diameter changes but not the width.
    EXPECT_EQ(mg.showingRimsFR[2]->transform().localScale(), Vector3(1, scale, scale));
  }
  // The tyre and the level part ways here: the tyre goes back to "010", which belongs to level 6,
  // while the level stays at 2 where the last click left it.
  ASSERT_TRUE(Click(std::string(kSize) + "StockSizeButton"));
  EXPECT_EQ(ShownTire(mg), "Tire010");
  EXPECT_EQ(mg.currentRimSizeLevel, 2) << "the stock button leaves the level and slider";
  mg.SetRimSize("080");
  EXPECT_EQ(ShownTire(mg), "") << "an unknown size shows no tyre";
  EXPECT_EQ(mg.showingRimsFL[2]->transform().localScale(), Vector3::one);
}

TEST_F(GarageRimsTest, BackLeavesTheCarsOwnFourRimsAndFourTyres) {
  MainGarageManager& mg = OpenRims("002", "030");
  // The two clicks move the previews to Rim003 and a smaller tyre, so finding Rim002 and Tire030
  // later proves that back undid both choices.
  ASSERT_TRUE(Click(std::string(kSelector) + "DownArrow"));
  ASSERT_TRUE(Click(std::string(kSize) + "SmallerRimButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  Runtime::Step(kFrame);  // the previews' destruction
  EXPECT_EQ(mg.currentCustomizationMenu, "Main");
  EXPECT_FALSE(mg.rimSizeSetterParent->activeSelf());
  EXPECT_TRUE(mg.selectorDots.empty());
  const float s = TheManager::CurrentRimSize("030");
  for (int wheel = 0; wheel < 4; ++wheel) {
    SCOPED_TRACE(kWheels[wheel]);
    // Two children means one rim and one tyre. Unlike the name checks, this count includes hidden
    // objects, so a leftover inactive preview would fail it.
    EXPECT_EQ(mg.currentPartKeeper->wheelPositions[wheel]->transform().childCount(), 2);
    EXPECT_EQ(ShownRim(mg, wheel), "Rim002");
    EXPECT_EQ(ShownTire(mg, wheel), "Tire030") << "the stored size, not the stock one";
    EXPECT_EQ(mg.scp->rimsFirst[wheel]->transform().localScale(), Vector3(1, s, s));
  }
  EXPECT_TRUE(mg.showingRimsFL.empty());
  EXPECT_TRUE(mg.tiresRR.empty());
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("010")), "002");
}

TEST_F(GarageRimsTest, AConfirmedRimAndSizeAreChargedStoredAndMounted) {
  MainGarageManager& mg = OpenRims("001");
  // The cash equals the price of Rim003 exactly: 4000 - 4000 - 0 for the tyre leaves 0, which also
  // shows that having just enough is accepted.
  Saved::Set(keys::Cash, 4000);
  ASSERT_TRUE(Click(std::string(kSelector) + "DownArrow"));
  ASSERT_TRUE(Click(std::string(kSelector) + "DownArrow"));
  // One step down from level 6 selects "020", the size expected in the save and on the wheels.
  ASSERT_TRUE(Click(std::string(kSize) + "SmallerRimButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "CustomizationPanel/NormalCustomization/InstallButton"));
  ASSERT_TRUE(Click(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton"));
  Runtime::Step(kFrame);
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("010")), "003");
  EXPECT_EQ(Saved::Get(keys::car::CurrentTireSizeID.For("010")), "020");
  EXPECT_EQ(TheManager::currentRimID, "003");
  EXPECT_EQ(mg.currentCustomizationMenu, "Main");
  for (int wheel = 0; wheel < 4; ++wheel) {
    EXPECT_EQ(ShownRim(mg, wheel), "Rim003");
    EXPECT_EQ(ShownTire(mg, wheel), "Tire020");
  }
}

}  // namespace game::tests

namespace game::tests {

// Nothing in the garage opens them yet; the loaders and the step work on their own.
TEST_F(GarageRimsTest, BodyPartsAreCopiedOntoThePartsMountOncePerCall) {
  for (const char* n : {"001", "002"})
    assets_.Resource(
        std::string("CarParts/010/Spoilers/") + n,
        R"({"kind": "template", "root": {"name": "Spoiler", "transform": {"position": [0, 1, -2]}}})");
  MainGarageManager& mg = Open();
  // The second call must replace the first call's copies and not add to them; otherwise the mount
  // would end with four.
  mg.InstantiateSpoilers();
  mg.InstantiateSpoilers();
  mg.InstantiateHoods();  // this car has none
  // Destruction takes effect in the frame, so counting the children before this step could still
  // find the first call's copies.
  Runtime::Step(kFrame);
  ASSERT_EQ(mg.spoilers.size(), 2u);
  EXPECT_TRUE(mg.hoods.empty());
  const Transform& mount = mg.partsPivot->transform();
  int copies = 0;
  for (int k = 0; k < mount.childCount(); ++k)
    copies += mount.GetChild(k)->gameObject().name().starts_with("Spoiler");
  EXPECT_EQ(copies, 2) << "the first call's copies are gone";
  for (const Ref<GameObject>& spoiler : mg.spoilers) {
    ASSERT_TRUE(spoiler);
    EXPECT_EQ(spoiler->transform().parent().get(), &mount);
    // The template's own position (0, 1, -2) must not survive: a copy sits at the mount's origin.
    EXPECT_EQ(spoiler->transform().localPosition(), Vector3::zero);
  }
  // The step's inputs are set by hand: index 1 reached with direction 1 means that the part left
  // behind is 1 - 1 = 0, which must be hidden while part 1 is shown.
  mg.currentShowingArray = mg.spoilers;
  mg.currentArrayNumber = 1;
  mg.currentDirection = 1;
  mg.UpdateShowingPart();
  EXPECT_FALSE(mg.spoilers[0]->activeSelf());
  EXPECT_TRUE(mg.spoilers[1]->activeSelf());
}

}  // namespace game::tests
