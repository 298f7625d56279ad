// The vinyl lists through the garage's widgets: each opens on the car's own vinyl when it is of
// that family and on the plain first entry otherwise, steps preview on the body, a family is
// loaded once, and a confirmed vinyl is charged, stored and shown after back.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TuningColorSetter.h"
#include "platform/render/Material.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
// Opens the vinyl lists by clicking through the garage, then checks the manager's list state, the
// overlay texture on the body material and the stored vinyl. OpenList stores a vinyl and enters
// the garage again before it opens a family, so the list meets a car that already wears it. The
// textures written here and in WriteContent fix the list lengths: three Plain entries and two
// Colorful ones. Stepping through a list changes only the preview, while a purchase goes through
// the install button and a confirmation before it is charged and stored.
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kVinylRow = "UI Root/ScreenRatioPivot/MainMenu/VisualParent/";
constexpr const char* kSelector = "UI Root/ScreenRatioPivot/SelectorDots/";

// Gives the texture's name without its family, so 001 from either family reads the same; none
// means that no overlay is set.
std::string Overlay() {
  const Ref<Texture> t = TheManager::carMainMaterial->GetTexture("_OverlayMainTex");
  return t ? t->name() : std::string("none");
}
}  // namespace

class GarageVinylsTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
    // Plain/000 already comes from WriteContent, which makes Plain three entries long.
    for (const char* path : {"Plain/001", "Plain/002", "Colorful/000", "Colorful/001"})
      assets_.Resource(std::string("Vinyls/") + path,
                       R"({"kind": "Texture2D", "width": 2, "height": 2, "color": "#808080"})");
  }
  // The garage with the car's vinyl stored, then the vinyl row and one family's list.
  MainGarageManager& OpenList(const std::string& family, const std::string& type = "Plain",
                              const std::string& name = "000") {
    // The first opening only brings the garage up. The vinyl is stored after it, and the manager
    // returned is the one from the second entry, not this one.
    Open();
    Saved::Set(keys::car::CurrentVinylType.For("010"), type);
    Saved::Set(keys::car::CurrentVinylName.For("010"), name);
    MainGarageManager& mg = Reenter();
    EXPECT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
    EXPECT_TRUE(Click(std::string(kVinylRow) + "VisualButtonsPivot/VinylsButton"));
    OpenFamily(family);
    return mg;
  }
  static void OpenFamily(const std::string& family) {
    EXPECT_TRUE(Click(std::string(kVinylRow) + "VinylButtonsParent/VinylButtonsPivot/" + family));
  }
  // Both widgets must agree: the button is showing and the installed mark is not.
  static bool InstallOffered(const MainGarageManager& mg) {
    return mg.installButton->gameObject().activeSelf() && !mg.installedSprite->activeSelf();
  }
};

TEST_F(GarageVinylsTest, AListOpensOnTheCarsOwnVinylOrOnItsPlainFirstEntry) {
  struct Case {
    const char* family;
    const char* type;
    const char* name;
    // The index is the entry the list opens on. The remembered one is the car's own entry, or
    // -1000 when this list does not hold it. The price belongs to the family, not the entry.
    int index, remembered, price;
    std::string overlay;  // what the body shows at opening
  } cases[] = {
      {"PlainVinyls", "Plain", "002", 2, 2, 2000, "002"},
      {"PlainVinyls", "Colorful", "001", 0, -1000, 2000, "000"},  // another family
      {"PlainVinyls", "Plain", "777", 0, -1000, 2000, "000"},     // a name the list lacks
      {"ColorfulVinyls", "Plain", "001", 0, -1000, 2500, "000"},
      {"ColorfulVinyls", "Colorful", "001", 1, 1, 2500, "001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " over " + c.type + "/" + c.name);
    // Builds the world anew for each case, even the first, for which the framework has already run
    // SetUp, so Open can load the garage as a first scene again.
    Runtime::Reset();
    SetUp();
    MainGarageManager& mg = OpenList(c.family, c.type, c.name);
    EXPECT_EQ(mg.currentCustomizationMenu, "Vinyls");
    EXPECT_EQ(mg.currentArrayNumber, c.index);
    EXPECT_EQ(mg.currentArrayNumberToRemember, c.remembered);
    EXPECT_EQ(mg.currentCustomizationPrice, c.price);
    EXPECT_EQ(Overlay(), c.overlay);
    EXPECT_EQ(mg.colorSetterParent->activeSelf(), c.index != 0) << "entry 0 has nothing to tint";
    // A remembered index of -1000 means nothing in this list is on the car, so entry 0 can be
    // installed.
    EXPECT_EQ(InstallOffered(mg), c.remembered < 0) << "the car's own vinyl is marked installed";
    EXPECT_EQ(mg.selectorDots.size(), mg.currentShowingTextures.size());
    // The marker moves one dotDistance per entry, so entry 2 sits two distances from the start.
    EXPECT_NEAR(mg.partSelectorDots->transform().localPosition().y, c.index * mg.dotDistance,
                1e-4f);
  }
}

TEST_F(GarageVinylsTest, StepsPreviewOnTheBodyAndBackPutsTheStoredVinylBack) {
  MainGarageManager& mg = OpenList("PlainVinyls", "Plain", "001");
  const auto before = StoredValues();
  struct Step {
    const char* arrow;
    int index;
    bool picker, install;
  } steps[] = {{"UpArrow", 0, false, true},
               {"DownArrow", 1, true, false},  // the car's own vinyl again
               {"DownArrow", 2, true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.index);
    ASSERT_TRUE(Click(std::string(kSelector) + s.arrow));
    EXPECT_EQ(mg.currentArrayNumber, s.index);
    EXPECT_EQ(Overlay(), "00" + std::to_string(s.index));
    EXPECT_EQ(mg.colorSetterParent->activeSelf(), s.picker);
    EXPECT_EQ(InstallOffered(mg), s.install);
  }
  EXPECT_EQ(TheManager::carMainMaterial->GetColor("_OverlayColor"), Color::white);
  const Ref<Texture> spoiler = TheManager::spoilerMat->GetTexture("_OverlayMainTex");
  // Passes when the spoiler has no overlay at all as well as when it has a different one.
  EXPECT_FALSE(spoiler && spoiler->name() == "002") << "the spoiler takes no vinyl";
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  EXPECT_EQ(mg.currentCustomizationMenu, "VinylsMain");
  // The last preview was 002, so reading 001 here shows that the stored vinyl was put back.
  EXPECT_EQ(Overlay(), "001");
  EXPECT_EQ(StoredValues(), before);
}

TEST_F(GarageVinylsTest, AFamilyIsLoadedOnceAndEachOpeningMakesFreshDots) {
  MainGarageManager& mg = OpenList("PlainVinyls");
  // A copy, not a reference, so the first dots can still be tested after the manager replaces its
  // list.
  const std::vector<Ref<GameObject>> firstDots = mg.selectorDots;
  ASSERT_EQ(firstDots.size(), 3u);
  // Written after the first opening: a second load of the family would count four textures instead
  // of three.
  assets_.Resource("Vinyls/Plain/003", R"({"kind": "Texture2D"})");
  ASSERT_TRUE(Click(std::string(kScreen) + "BackButton"));
  OpenFamily("PlainVinyls");
  Runtime::Step(kFrame);
  EXPECT_EQ(mg.currentShowingTextures.size(), 3u) << "the list loaded at the first opening";
  ASSERT_EQ(mg.selectorDots.size(), 3u);
  // A Ref to a destroyed object tests false, so the old dots must be gone and the new ones alive.
  for (const Ref<GameObject>& dot : firstDots) EXPECT_FALSE(dot);
  for (const Ref<GameObject>& dot : mg.selectorDots) EXPECT_TRUE(dot);
}

TEST_F(GarageVinylsTest, AConfirmedVinylIsChargedStoredAndShownAfterBack) {
  MainGarageManager& mg = OpenList("PlainVinyls");
  // Exactly the price of a Plain vinyl, so a single charge leaves zero.
  Saved::Set(keys::Cash, 2000);
  ASSERT_TRUE(Click(std::string(kSelector) + "DownArrow"));
  ASSERT_TRUE(Click(std::string(kSelector) + "DownArrow"));
  // Sent to the picker's parent to reach the components below it, in place of a drag. Full
  // saturation and brightness give Color(1, 0, 0, 1), which is expected in storage and on the
  // material.
  mg.colorSetterParent->BroadcastMessage("SetSaturationBrightness", Vector2(1, 1));  // red
  ASSERT_TRUE(Click(std::string(kScreen) + "CustomizationPanel/NormalCustomization/InstallButton"));
  // Install only asks; the charge and the stored values are checked after this answer.
  ASSERT_TRUE(Click(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton"));
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(Saved::Get(keys::car::CurrentVinylType.For("010")), "Plain");
  EXPECT_EQ(Saved::Get(keys::car::CurrentVinylName.For("010")), "002");
  EXPECT_EQ(Saved::Get(keys::car::CurrentVinylColor.For("010")), Color(1, 0, 0, 1));
  EXPECT_EQ(TheManager::currentVinylID, "002");
  EXPECT_EQ(mg.currentCustomizationMenu, "VinylsMain");
  // The list has closed by now, so the body must keep 002 without a preview to supply it.
  EXPECT_EQ(Overlay(), "002");
  EXPECT_EQ(TheManager::carMainMaterial->GetColor("_OverlayColor"), Color(1, 0, 0, 1));
}

}  // namespace game::tests
