// Every kind of customisation end to end: open its menu, preview a change, confirm and pay; the
// store then differs from before only by the cash and that kind's own keys, and the menu is one
// level up.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "customisation/TuningColorSetter.h"
#include "customisation/TuningStanceSetter.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
using Open = std::function<void(MainGarageManager&)>;

// Sends the hue first and then full saturation and brightness, as two messages to the children of
// the colour setter. Hue 0.6 at full saturation and brightness is a blue of about (0, 0.4, 1) by
// the usual HSB conversion.
void PickBlue(MainGarageManager& mg) {
  mg.colorSetterParent->BroadcastMessage("SetHue", 0.6f);
  mg.colorSetterParent->BroadcastMessage("SetSaturationBrightness", Vector2(1, 1));
}
void Chrome(MainGarageManager&) {
  WidgetPress::Send(std::string(kScreen) + "MetalSelector/Chrome", WidgetAction::Click);
}
// SelectorArrow takes no argument, so the direction has to be set before the call.
void StepDown(MainGarageManager& mg) {
  mg.currentDirection = 1;
  mg.SelectorArrow();
}

// One row of the table the test walks through. The keys must not be empty: when changes is null,
// the first key is the one that has to change.
struct Kind {
  const char* name;
  Open open;                      // opens the kind's detail menu from the customisation menu
  Open preview;                   // changes what it shows
  std::vector<std::string> keys;  // the car's keys it may write (after "010")
  const char* changes;            // one of them that must change
  const char* menuAfter;          // the level a confirmation steps back to
};

// The colour comes first on purpose. Rows for a single part leave changes null, and the test then
// expects the first key, such as "010CurrentHoodColor", to change.
std::vector<std::string> PartKeys(const char* part) {
  return {std::string("Current") + part + "Color", std::string("Current") + part + "Softness",
          std::string("Current") + part + "Metallic"};
}
// A full-body finish may write four parts with three keys each, so twelve keys besides the cash.
std::vector<std::string> FullBodyKeys() {
  std::vector<std::string> keys;
  for (const char* part : {"Body", "Hood", "Roof", "Spoiler"})
    for (const std::string& k : PartKeys(part)) keys.push_back(k);
  return keys;
}

// Chains the two menu levels a player passes, first the row and then its detail menu. The member
// pointers are captured by value, so the returned function outlives this call.
Open Row(void (MainGarageManager::*row)(), void (MainGarageManager::*detail)()) {
  return [row, detail](MainGarageManager& mg) {
    (mg.*row)();
    (mg.*detail)();
  };
}
Open Detail(void (MainGarageManager::*detail)()) {
  return [detail](MainGarageManager& mg) { (mg.*detail)(); };
}

// Builds 19 rows: six written out, a paint and a metal row for each of five parts, and three vinyl
// rows. The names must match currentCustomizationName exactly, because the test compares the two.
std::vector<Kind> Kinds() {
  using M = MainGarageManager;
  std::vector<Kind> kinds = {
      {"FULL BODY PAINT", Row(&M::OpenPaint, &M::OpenFullPaint), PickBlue, FullBodyKeys(),
       "CurrentBodyColor", "PaintMain"},
      {"FULL BODY METAL", Row(&M::OpenMetal, &M::OpenFullMetal), Chrome, FullBodyKeys(),
       "CurrentSpoilerColor", "MetalMain"},
      {"WINDOW TINT",
       Detail(&M::OpenWindowTint),
       [](M& mg) {
         mg.tintSlider->set_value(0.3f);
         PickBlue(mg);
       },
       {"CurrentWindowColor"},
       "CurrentWindowColor",
       "Main"},
      {"LEDS",
       Detail(&M::OpenLeds),
       PickBlue,
       {"CurrentCarLedColor", "CarLedEnabled"},
       "CarLedEnabled",
       "Main"},
      {"RIMS",
       Detail(&M::OpenRims),
       [](M& mg) {
         // Changes the rim and its size in one preview. Both keys may then be written, but only
         // CurrentRimID is required to change.
         StepDown(mg);
         mg.SmallerRimButton();
       },
       {"CurrentRimID", "CurrentTireSizeID"},
       "CurrentRimID",
       "Main"},
      {"TUNING STANCE",
       Detail(&M::OpenTuningStance),
       [](M& mg) {
         mg.tuningStanceSetter->camberSlider->set_value(1);
         mg.tuningStanceSetter->heightSlider->set_value(0.5f);
       },
       {"CurrentCamberValue", "CurrentSuspensionHeightValue"},
       "CurrentCamberValue",
       "Main"},
  };
  struct Part {
    const char* part;
    const char *paintName, *metalName;
    void (M::*paint)();
    void (M::*metal)();
  } parts[] = {
      {"Hood", "HOOD PAINT", "HOOD METAL", &M::OpenHoodPaint, &M::OpenHoodMetal},
      {"Roof", "ROOF PAINT", "ROOF METAL", &M::OpenRoofPaint, &M::OpenRoofMetal},
      {"Spoiler", "SPOILER PAINT", "SPOILER METAL", &M::OpenSpoilerPaint, &M::OpenSpoilerMetal},
      {"Rim", "RIMS PAINT", "RIMS METAL", &M::OpenRimPaint, &M::OpenRimMetal},
      {"Caliper", "CALIPER PAINT", "CALIPER METAL", &M::OpenCaliperPaint, &M::OpenCaliperMetal}};
  // Paint and metal share the same keys for a part but go through different rows, so a
  // confirmation returns to PaintMain for one and MetalMain for the other.
  for (const Part& p : parts) {
    kinds.push_back({p.paintName, Row(&M::OpenPaint, p.paint), PickBlue, PartKeys(p.part), nullptr,
                     "PaintMain"});
    kinds.push_back(
        {p.metalName, Row(&M::OpenMetal, p.metal), Chrome, PartKeys(p.part), nullptr, "MetalMain"});
  }
  struct Vinyl {
    const char* name;
    void (M::*open)();
  } vinyls[] = {{"PLAIN VINYLS", &M::OpenPlainVinyls},
                {"COLORFUL VINYLS", &M::OpenColorfulVinyls},
                {"CAMOUFLAGE VINYLS", &M::OpenCamouflageVinyls}};
  for (const Vinyl& v : vinyls)
    kinds.push_back({v.name,
                     Row(&M::OpenVinyls, v.open),
                     StepDown,
                     {"CurrentVinylType", "CurrentVinylName", "CurrentVinylColor"},
                     "CurrentVinylName",
                     "VinylsMain"});
  return kinds;
}
}  // namespace

class GarageCustomisationKindsTest : public GarageWorld {
 protected:
  // Adds the parts that the rim and vinyl selectors step through. There is more than one of each
  // rim, tyre and vinyl group except Plain.
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    const char* part = R"({"kind": "template", "root": {"name": "P", "components": [
        {"type": "PartProperties", "fields": {"partNo": "ID", "price": 900}}]}})";
    for (const char* id : {"001", "002"}) {
      std::string rim = part;
      // Swaps the two-letter placeholder for a three-digit number, so "ID" becomes "001". The
      // search finds the first capital "ID", which is why no earlier text in the template may
      // contain one.
      rim.replace(rim.find("ID"), 2, id);
      assets_.Resource(std::string("Wheels/Rims/") + id, rim);
    }
    for (const char* id : {"010", "020"}) {
      std::string tire = part;
      tire.replace(tire.find("ID"), 2, id);
      assets_.Resource(std::string("Wheels/Tires/Standard/") + id + "_Tire", tire);
    }
    for (const char* vinyl :
         {"Plain/001", "Colorful/000", "Colorful/001", "Camouflage/000", "Camouflage/001"})
      assets_.Resource(std::string("Vinyls/") + vinyl, R"({"kind": "Texture2D"})");
  }
};

TEST_F(GarageCustomisationKindsTest, EachKindStoresOnlyItsOwnKeysAndStepsBackOneLevel) {
  const std::vector<Kind> kinds = Kinds();
  ASSERT_EQ(kinds.size(), 19u);
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Every kind starts from a fresh world, so a purchase made by one row cannot hide or cause a
    // change in the next. The fixture's own SetUp has already run, and the first pass simply
    // repeats it.
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::Premium, 1);
    MainGarageManager& mg = Open();
    // Set after the garage has opened, so the balance checked at the end starts from exactly this
    // amount.
    Saved::Set(keys::Cash, 1000000);
    mg.OpenVisual();
    kind.open(mg);
    kind.preview(mg);
    Runtime::Step(kFrame);
    EXPECT_EQ(mg.currentCustomizationName, kind.name);
    // The price and the snapshot are taken after the preview and before the confirmation. The
    // difference found below is therefore what confirming wrote, and the price is the one on offer
    // when the player agreed.
    const int price = mg.currentCustomizationPrice;
    const auto before = StoredValues();
    mg.ConfirmationAskCustomization();
    ASSERT_TRUE(mg.buyConfirmationParent->activeSelf());
    ASSERT_TRUE(WidgetPress::Send(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton",
                                  WidgetAction::Click));
    Runtime::Step(kFrame);

    std::set<std::string> allowed = {"Cash"};
    for (const std::string& k : kind.keys) allowed.insert("010" + k);
    std::set<std::string> changed;
    // Collects keys that are new or hold another value. A key that was removed would not show up
    // here.
    for (const auto& [key, value] : StoredValues())
      if (!before.contains(key) || before.at(key) != value) changed.insert(key);
    for (const std::string& key : changed) EXPECT_TRUE(allowed.contains(key)) << key;
    // A row without a named key falls back to its first one: HOOD PAINT needs
    // "010CurrentHoodColor", while FULL BODY METAL names the spoiler to show that the finish
    // reached the last part.
    EXPECT_TRUE(changed.contains(std::string("010") +
                                 (kind.changes ? kind.changes : kind.keys[0].c_str())));
    EXPECT_EQ(Saved::Get(keys::Cash), 1000000 - price);
    EXPECT_EQ(mg.currentMenu, "Visual");
    EXPECT_EQ(mg.currentCustomizationMenu, kind.menuAfter);
  }
}

}  // namespace game::tests
