// The tuning menus through the garage's widgets: one level back per press, the paint menus'
// prices and seeds, the live preview that never touches the store, and a confirmed paint that is
// charged once, stored and kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "customisation/TuningColorSetter.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/Projector.h"
#include "platform/resources/Resources.h"
#include "platform/app/Screen.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/PlayerPress.h"
#include "platform/ui/Pointer.h"
#include "services/AnalyticsManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kVisual = "UI Root/ScreenRatioPivot/MainMenu/VisualParent/";

std::map<std::string, std::string> Store() { return StoredValues(); }
}  // namespace

// Covers the corners of the conversion: hue 1 wraps round to the red of hue 0, zero saturation
// gives a grey equal to the brightness whatever the hue, and zero brightness gives black. Alpha
// passes through unchanged.
TEST(TuningColorTest, PickerColoursConvertWithTheStripsEndRedAgain) {
  struct Case {
    HsbColor hsb;
    Color rgba;
  } cases[] = {
      {{0, 1, 1, 1}, {1, 0, 0, 1}},
      {{1, 1, 1, 1}, {1, 0, 0, 1}},
      {{0.7f, 0, 0.4f, 0.5f}, {0.4f, 0.4f, 0.4f, 0.5f}},
      {{0.3f, 1, 0, 1}, {0, 0, 0, 1}},
      {{1.0f / 3, 1, 1, 1}, {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    const Color got = TuningColorSetter::Rgba(c.hsb);
    EXPECT_NEAR(got.r, c.rgba.r, 1e-4f);
    EXPECT_NEAR(got.g, c.rgba.g, 1e-4f);
    EXPECT_NEAR(got.b, c.rgba.b, 1e-4f);
    EXPECT_NEAR(got.a, c.rgba.a, 1e-4f);
  }
  // The slider's range of 0 to 1 maps to a softness of 0.75 to 1. The price test below relies on
  // the inverse when it expects a stored 0.85 to put the slider at 0.4.
  EXPECT_FLOAT_EQ(ColorSoftnessSetter::Softness(0), 0.75f);
  EXPECT_FLOAT_EQ(ColorSoftnessSetter::Softness(1), 1);
}

class GarageCustomisationTest : public GarageWorld {
 protected:
  // The levels differ so that prices can be told apart by car: index 0 is "010" at level 7 and
  // index 1 is "020" at level 3.
  void SetUp() override {
    GarageWorld::SetUp();
    ShowroomCar seven{"010"};
    seven.level = 7;
    ShowroomCar three{"020", 1200};
    three.level = 3;
    WriteContent({seven, three});
  }
  // Returns void because GoogleTest's ASSERT macros need it. A failed press ends this helper, not
  // the test that called it.
  static void Back() { ASSERT_TRUE(Click(std::string(kScreen) + "BackButton")); }
  // Joins both menu levels, as in "Visual/PaintMain", so that one comparison checks the menu and
  // the level inside it.
  static std::string State(const MainGarageManager& mg) {
    return mg.currentMenu + "/" + mg.currentCustomizationMenu;
  }
  // Picks a colour on the picker's square as a drag would report it.
  static void PickOnSquare(MainGarageManager& mg, Vector2 sb) {
    mg.colorSetterParent->BroadcastMessage("SetSaturationBrightness", sb);
  }
  // Counts the journal's purchase events with the given outcome, "True" or "False". The event and
  // parameter names are matched as spelled here, and the outcome must be held as a string, since
  // std::get throws on another type.
  static int Events(const std::string& succes) {
    int n = 0;
    for (const auto& r : AnalyticsManager::Instance->services().journal->Records())
      if (r.event == "Customizated")
        for (const auto& [name, value] : r.params)
          if (name == "succes" && std::get<std::string>(value) == succes) ++n;
    return n;
  }
};

TEST_F(GarageCustomisationTest, BackClosesOneLevelPerPress) {
  MainGarageManager& mg = Open();
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
  EXPECT_EQ(State(mg), "Visual/Main");
  EXPECT_TRUE(mg.visualParent->activeSelf());
  EXPECT_FALSE(mg.carsMenuParent->activeSelf());
  EXPECT_TRUE(mg.backButtonObject->activeSelf());

  // The steps run in order on one garage, each starting where the last one ended. Paint is entered
  // two levels deep and needs two backs, while vinyls and metal are opened only to their first
  // level and need one.
  struct Step {
    const char* click;  // a widget under the visual panel, or null for back
    const char* state;
  } steps[] = {
      {"VisualButtonsPivot/PaintButton", "Visual/PaintMain"},
      {"PaintButtonsParent/PaintButtonsPivot/HoodPaint", "Visual/Paint"},
      {nullptr, "Visual/PaintMain"},
      {nullptr, "Visual/Main"},
      {"VisualButtonsPivot/VinylsButton", "Visual/VinylsMain"},
      {nullptr, "Visual/Main"},
      {"VisualButtonsPivot/MetalButton", "Visual/MetalMain"},
      {nullptr, "Visual/Main"},
      {nullptr, "Garage/Main"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.state);
    if (s.click)
      ASSERT_TRUE(Click(std::string(kVisual) + s.click));
    else
      Back();
    EXPECT_EQ(State(mg), s.state);
  }
  EXPECT_FALSE(mg.visualParent->activeSelf());
  EXPECT_TRUE(mg.carsMenuParent->activeSelf());
  EXPECT_TRUE(mg.topLeftButtonsParent->activeSelf());
  EXPECT_FALSE(mg.backButtonObject->activeSelf());
  // Called directly instead of through the widget, because the back button is hidden at this
  // point.
  mg.BackButton();  // in the showroom back only tidies up
  EXPECT_EQ(State(mg), "Garage/Main");
  EXPECT_TRUE(mg.carsMenuParent->activeSelf());

  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/PartsButton"));
  EXPECT_EQ(mg.currentMenu, "Parts");
  Back();
  EXPECT_EQ(mg.currentMenu, "Garage");
  EXPECT_FALSE(mg.partsParent->activeSelf());
}

// The customisation row slides out of view for each of its detail menus and back to the very
// place it left, however many times the player goes in and out.
TEST_F(GarageCustomisationTest, TheCustomisationRowLeavesTheScreenForItsMenusAndComesBackToItsPlace) {
  Open();
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
  const std::string paint = std::string(kVisual) + "VisualButtonsPivot/PaintButton";
  // Positions are read only after the slide has had 60 frames to finish; a reading taken halfway
  // would match neither place.
  auto settle = [] { Runtime::RunFrames(60, kFrame); };
  settle();
  const UI::Reach home = UI::ReachWidget(paint);
  ASSERT_TRUE(home.ok()) << home.why;
  EXPECT_LT(home.screen.y, Screen::Height() / 4.0f) << "the row stands along the bottom";
  // PaintButton comes first and last, so the same menu is entered again after the others have
  // moved the row.
  for (const char* entry : {"PaintButton", "TintButton", "LedsButton", "RimsButton",
                            "StanceButton", "PaintButton"}) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(Click(std::string(kVisual) + "VisualButtonsPivot/" + entry));
    settle();
    const UI::Reach away = UI::ReachWidget(paint);
    EXPECT_FALSE(away.ok()) << "the row is out of the way of the menu's controls";
    Back();
    settle();
    const UI::Reach back = UI::ReachWidget(paint);
    ASSERT_TRUE(back.ok()) << back.why;
    // Each return is compared with the first position and not with the previous one, so small
    // errors that add up over the six visits would pass the half-pixel limit and show.
    EXPECT_NEAR(back.screen.x, home.screen.x, 0.5f);
    EXPECT_NEAR(back.screen.y, home.screen.y, 0.5f);
  }
}

TEST_F(GarageCustomisationTest, DailyRewardsOverTheSettingsGoBackToTheSettings) {
  MainGarageManager& mg = Open();
  mg.OpenSettings();
  // The two names are set by hand to stand for daily rewards opened on top of the settings. Back
  // goes to lastAltMenu when it is filled.
  mg.currentAltMenu = "DailyRewardsMenu";
  mg.lastAltMenu = "SettingsMenu";
  Back();
  EXPECT_EQ(mg.currentAltMenu, "SettingsMenu");
  EXPECT_TRUE(mg.settingsParent->activeSelf());
  EXPECT_TRUE(mg.backButtonObject->activeSelf());
  // With no earlier menu to return to, the next back closes the settings altogether.
  mg.lastAltMenu.clear();
  Back();
  EXPECT_EQ(mg.currentAltMenu, "");
  EXPECT_FALSE(mg.settingsParent->activeSelf());
}

// The expected prices grow with the car's level. A full body costs 7000 at level 7, which is 1000
// per level, and a hood 700, or 100 per level. For the level 3 car, rims come to 3 x 1000 = 3000
// and calipers to 3 x 50 = 150.
TEST_F(GarageCustomisationTest, PaintMenusArePricedByTheCarsLevelAndSeedThePicker) {
  Saved::Set(keys::CarOwned("020"), 1);
  // Stored before the garage opens, for the car of the last table row. The softness checks after
  // the loop read whatever menu was opened last, so the caliper row has to stay at the end.
  Saved::Set(keys::car::CurrentCaliperSoftness.For("020"), 0.85f);
  MainGarageManager& mg = Open();
  struct Case {
    int car;
    const char* button;
    const char* name;
    int price;
  } cases[] = {{0, "FullPaint", "FULL BODY PAINT", 7000},
               {0, "HoodPaint", "HOOD PAINT", 700},
               {1, "RimPaint", "RIMS PAINT", 3000},
               {1, "CaliperPaint", "CALIPER PAINT", 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (mg.currentMenu != "Garage") Back();
    // With two cars in the showroom a single arrow press reaches the other one: right for index 1,
    // left for index 0. The cars are switched from the garage menu, which is why the loop first
    // backs out to it.
    if (mg.currentCarNumber != c.car) {
      ASSERT_TRUE(Click(std::string(kCars) + (c.car ? "RightArrowCars" : "LeftArrowCars")));
    }
    ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
    ASSERT_TRUE(Click(std::string(kVisual) + "VisualButtonsPivot/PaintButton"));
    ASSERT_TRUE(Click(std::string(kVisual) + "PaintButtonsParent/PaintButtonsPivot/" + c.button));
    EXPECT_EQ(mg.currentCustomizationName, c.name);
    EXPECT_EQ(mg.currentCustomizationPrice, c.price);
    EXPECT_EQ(mg.tuningColorSetter->metallic, 0);
    EXPECT_TRUE(mg.customizationPanel->activeSelf());
    EXPECT_TRUE(mg.colorSetterParent->activeSelf());
  }
  EXPECT_NEAR(mg.softnessSlider->value(), 0.4f, 1e-5f) << "(0.85 - 0.75) x 4";
  EXPECT_NEAR(mg.tuningColorSetter->softness, 0.85f, 1e-6f);
}

TEST_F(GarageCustomisationTest, APreviewNeverWritesTheStoreAndBackPutsTheStoredPaintBack) {
  MainGarageManager& mg = Open();
  mg.OpenVisual();
  mg.OpenPaint();
  mg.OpenFullPaint();
  Runtime::Step(kFrame);
  // Read after the garage has started, since a first start writes the car's stock paint into the
  // store.
  const Color stored = Saved::Get(keys::car::CurrentBodyColor.For("010"));
  const auto before = Store();
  mg.tuningColorSetter->SetHue(0.5f);
  PickOnSquare(mg, {1, 1});
  // The preview shows on the materials TheManager holds, while the store comparison below proves
  // that nothing was saved. Back must then undo the material alone.
  EXPECT_NE(TheManager::carMainMaterial->color(), stored);
  EXPECT_EQ(TheManager::spoilerMat->color(), TheManager::carMainMaterial->color())
      << "a full-body paint takes the spoiler along";
  EXPECT_EQ(Store(), before);
  Back();
  EXPECT_EQ(TheManager::carMainMaterial->color(), stored);
  EXPECT_EQ(Store(), before);
}

TEST_F(GarageCustomisationTest, AConfirmedPaintIsChargedOnceStoredAndShownAfterBack) {
  // Exactly the price of a full body at level 7, so the purchase must be allowed at equality and
  // leave a balance of 0.
  Saved::Set(keys::Cash, 7000);
  MainGarageManager& mg = Open();
  mg.OpenVisual();
  mg.OpenPaint();
  mg.OpenFullPaint();
  PickOnSquare(mg, {1, 1});  // hue 0: red
  // Taken after the colour was picked, so that the comparison below sees only what the confirmed
  // purchase wrote.
  const auto before = Store();
  ASSERT_TRUE(Click(std::string(kScreen) + "CustomizationPanel/NormalCustomization/InstallButton"));
  ASSERT_TRUE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(mg.buyPriceLabel->text, "7,000");
  EXPECT_FALSE(mg.settingsButton->isEnabled()) << "the garage waits for the answer";
  ASSERT_TRUE(Click(std::string(kScreen) + "BuyConfirmation/Pivot/YesButton"));

  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(State(mg), "Visual/PaintMain");
  const Color red(1, 0, 0, 1);
  std::map<std::string, std::string> changed;
  for (const auto& [key, value] : Store())
    if (!before.contains(key) || before.at(key) != value) changed[key] = value;
  // The cash plus four parts with three keys each, 13 in all. The keys checked next are the ones
  // that must change; the rest may keep their values, as a metallic of 0 can.
  std::set<std::string> allowed = {"Cash"};
  for (const char* part : {"Body", "Hood", "Roof", "Spoiler"})
    for (const char* what : {"Color", "Softness", "Metallic"})
      allowed.insert(std::string("010Current") + part + what);
  for (const auto& [key, value] : changed) EXPECT_TRUE(allowed.contains(key)) << key;
  for (const char* key : {"Cash", "010CurrentBodyColor", "010CurrentSpoilerColor"})
    EXPECT_TRUE(changed.contains(key)) << key;
  EXPECT_EQ(Saved::Get(keys::car::CurrentHoodColor.For("010")), red);
  EXPECT_EQ(Saved::Get(keys::car::CurrentBodyMetallic.For("010")), 0);
  EXPECT_EQ(TheManager::carMainMaterial->color(), red) << "the stored paint after back";
  EXPECT_EQ(Events("True"), 1);
  // The purchase saves the store itself, without waiting for the game to quit. The restart test
  // further down depends on this.
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(mg.cashLabel->text, "0");
}

TEST_F(GarageCustomisationTest, AShortWalletOrAKindNotForSaleStoresNothing) {
  // One short of the 7000 price, so the question never opens; the attempt is recorded as a failed
  // purchase and the bank is opened instead.
  Saved::Set(keys::Cash, 6999);
  MainGarageManager& mg = Open();
  mg.OpenVisual();
  mg.OpenPaint();
  mg.OpenFullPaint();
  mg.ConfirmationAskCustomization();
  EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(Events("False"), 1);
  EXPECT_EQ(Saved::Get(keys::BankOpened), 1);

  // Enough for either kind in the loop, so a refusal there comes from the kind and not from the
  // wallet. The snapshot follows the top-up and so includes the new cash.
  Saved::Set(keys::Cash, 100000);
  const auto wallet = Store();
  for (const char* kind : {"NO SUCH KIND", "HOOD METAL"}) {  // the metal is for premium players
    SCOPED_TRACE(kind);
    // Sets the menu state by hand and calls ApplyChanges directly, which skips the confirmation
    // window. The state is set again on each pass, so the second kind does not depend on what the
    // first call left behind.
    mg.currentMenu = "Visual";
    mg.currentCustomizationMenu = "Paint";
    mg.currentCustomizationName = kind;
    mg.ApplyChanges();
    EXPECT_EQ(Store(), wallet);
  }
  mg.currentMenu = "Visual";
  mg.currentCustomizationName = "FULL BODY PAINT";
  // Twice the wallet of 100000. The price is checked again when the change is applied, not just
  // when the question is asked.
  mg.currentCustomizationPrice = 200000;  // risen since the window opened
  mg.ApplyChanges();
  EXPECT_EQ(Store(), wallet);
}

}  // namespace game::tests

namespace game::tests {

TEST_F(GarageCustomisationTest, MetalFinishesArePricedByTheirButtonAndSoldToPremiumPlayers) {
  for (bool premium : {false, true}) {
    SCOPED_TRACE(premium);
    // Both passes need a fresh garage, because the premium flag is stored before Open and the
    // store must not carry over the first pass's cash.
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::Premium, premium ? 1 : 0);
    Saved::Set(keys::Cash, 5000);
    MainGarageManager& mg = Open();
    mg.OpenVisual();
    mg.OpenMetal();
    ASSERT_TRUE(Click(std::string(kVisual) + "MetalButtonsParent/MetalButtonsPivot/HoodMetal"));
    EXPECT_EQ(State(mg), "Visual/Metal");
    EXPECT_EQ(mg.normalCustomizationParent->activeSelf(), premium);
    EXPECT_EQ(mg.premiumCustomizationParent->activeSelf(), !premium);
    ASSERT_TRUE(Click(std::string(kScreen) + "MetalSelector/Chrome"));
    // The price and the previewed finish are the same for everyone: 3 x 20 x 7 = 420 at level 7.
    // Premium decides which panel is shown and whether applying goes through, leaving 4580 or the
    // full 5000.
    EXPECT_EQ(mg.currentCustomizationPrice, 3 * 20 * 7) << "paintPrice(multiplier x 20)";
    EXPECT_NEAR(TheManager::hoodMat->GetFloat("_Metallic"), 1, 1e-6f);
    mg.ApplyChanges();
    EXPECT_EQ(Saved::Get(keys::Cash), premium ? 5000 - 420 : 5000);
    // The key must exist as well as hold 1, so a default returned for a missing key cannot count
    // as a sale.
    EXPECT_EQ(Prefs::HasKey(keys::car::CurrentHoodMetallic.For("010").name) &&
                  Saved::Get(keys::car::CurrentHoodMetallic.For("010")) == 1,
              premium);
  }
}

TEST_F(GarageCustomisationTest, TheTintStartsFromTheStoredWindowsAndStoresTheSlidersAlpha) {
  Saved::Set(keys::Cash, 5000);
  const Color stored(0.2f, 0.3f, 0.4f, 0.5f);
  // These records go in before Open, so the garage starts with a car that already has tinted
  // windows.
  Saved::Set(keys::GameStatus, 1);  // a later start: the first run's stock record is not written
  Saved::Set(keys::CurrentCarID, std::string("010"));
  Saved::Set(keys::CarOwned("010"), 1);
  Saved::Set(keys::car::CurrentWindowColor.For("010"), stored);
  MainGarageManager& mg = Open();
  mg.OpenVisual();
  ASSERT_TRUE(Click(std::string(kVisual) + "VisualButtonsPivot/TintButton"));
  // The slider shows the stored alpha times 1.1, so 0.5 appears as 0.55. Going the other way
  // divides by 1.1, and the slider's end at 1 gives an alpha of about 0.909.
  EXPECT_NEAR(mg.tintSlider->value(), 0.55f, 1e-5f);
  EXPECT_NEAR(mg.tuningColorSetter->transparency, 0.5f, 1e-6f);
  mg.tintSlider->set_value(1);  // only the slider moves
  EXPECT_NEAR(mg.tuningColorSetter->transparency, 1 / 1.1f, 1e-6f);
  mg.ApplyChanges();
  const Color saved = Saved::Get(keys::car::CurrentWindowColor.For("010"));
  // Red, green and blue must come from the stored windows, since no colour was picked; only the
  // alpha follows the slider. The charge of 1400 is 200 for each of the car's seven levels.
  EXPECT_NEAR(saved.r, stored.r, 1e-3f);
  EXPECT_NEAR(saved.g, stored.g, 1e-3f);
  EXPECT_NEAR(saved.b, stored.b, 1e-3f);
  EXPECT_NEAR(saved.a, 1 / 1.1f, 1e-5f);
  EXPECT_EQ(Saved::Get(keys::Cash), 5000 - 1400);
}

TEST_F(GarageCustomisationTest, TheUnderGlowPreviewShowsOnACarWithoutItAndBackPutsItAway) {
  MainGarageManager& mg = Open();
  const Ref<Projector> led = mg.carKeeper->ledProjector->GetComponent<Projector>();
  const Ref<Projector> shadow = mg.carKeeper->shadowProjector->GetComponent<Projector>();
  // The shadow gets a material with an alpha of 0.8 before the menu opens. The value differs from
  // the 0.5 used during the preview, so the last check can tell a restored shadow from one left as
  // it was.
  shadow->material = Resources::Load<Material>("CarMaterials/carled");
  shadow->material->SetFloat("_Alpha", 0.8f);
  mg.OpenVisual();
  ASSERT_TRUE(Click(std::string(kVisual) + "VisualButtonsPivot/LedsButton"));
  EXPECT_EQ(State(mg), "Visual/Leds");
  EXPECT_TRUE(mg.carKeeper->ledProjector->activeSelf());
  // The shadow's size is tied to the glow's: 0.7 of it while the glow shows, and 1/1.15, about
  // 0.87, once it is put away.
  EXPECT_NEAR(shadow->orthographicSize, led->orthographicSize * 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(shadow->material->GetFloat("_Alpha"), 0.5f);
  EXPECT_EQ(mg.currentCustomizationPrice, 14000);
  Back();
  EXPECT_EQ(State(mg), "Visual/Main");
  EXPECT_FALSE(mg.carKeeper->ledProjector->activeSelf());
  EXPECT_NEAR(shadow->orthographicSize, led->orthographicSize / 1.15f, 1e-5f);
  EXPECT_FLOAT_EQ(shadow->material->GetFloat("_Alpha"), 0.8f);
}

}  // namespace game::tests

namespace game::tests {

class GarageCustomisationRestartTest : public GarageCustomisationTest {
 protected:
  // Sets up the same two cars and clears a folder named after the process id, so test processes
  // running side by side do not share a store and an earlier run leaves nothing to read.
  void SetUp() override {
    GarageCustomisationTest::SetUp();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("citydrive-garage-paint-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    // Leaves the store on disk before its folder is deleted. This runs even when an assertion has
    // ended the test before its own Close.
    Prefs::UseMemory();
    std::filesystem::remove_all(dataDir_);
    GarageCustomisationTest::TearDown();
  }
  std::filesystem::path dataDir_;
};

// Played as an input script, as `citydrive --script` plays one: a click every 0.7 s, the time a
// menu takes to slide in.
TEST_F(GarageCustomisationRestartTest, APaintPaidForThroughTheWidgetsIsOnTheCarAfterAKill) {
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  MainGarageManager& mg = Open();
  // Exactly the price of the full-body paint, so the second start must find 0 cash along with the
  // new colour.
  Saved::Set(keys::Cash, 7000);
  std::string steps;
  // The order is the player's path: three menus down, a colour, install, yes, then two backs from
  // the paint menu to the garage. Eight clicks at 0.7 s take 5.6 s of game time.
  for (const char* widget :
       {"MainMenu/MainButtons/CarsMenu/CustomizationButtons/CustomizeButton",
        "MainMenu/VisualParent/VisualButtonsPivot/PaintButton",
        "MainMenu/VisualParent/PaintButtonsParent/PaintButtonsPivot/FullPaint",
        "ColorSetter/Square", "CustomizationPanel/NormalCustomization/InstallButton",
        "BuyConfirmation/Pivot/YesButton", "BackButton", "BackButton"})
    steps += std::string(steps.empty() ? "" : ", ") + R"({"after": 0.7, "click": ")" + kScreen +
             widget + R"("})";
  InputScriptLoad script = ParseInputScriptText("{\"steps\": [" + steps + "]}");
  ASSERT_TRUE(script.script) << script.error;
  InputScriptPlayer::Play(std::move(*script.script));
  // The frame limit keeps a script that never finishes from hanging the test; the checks below
  // then report it.
  for (int frame = 0; frame < 600 && !InputScriptPlayer::finished(); ++frame) Runtime::Step(kFrame);
  EXPECT_EQ(InputScriptPlayer::failure(), "");
  EXPECT_TRUE(InputScriptPlayer::finished());
  EXPECT_EQ(InputScriptPlayer::failures(), 0);
  Runtime::Step(kFrame);
  EXPECT_EQ(mg.currentMenu, "Garage");
  // The colour is read back from the store instead of worked out from where the click landed on
  // the square. The check against the stock colour makes sure that something was really painted.
  const Color painted = Saved::Get(keys::car::CurrentBodyColor.For("010"));
  EXPECT_NE(painted, Color(0.8f, 0.1f, 0.1f, 1)) << "not the stock colour any more";
  // No Application::Quit comes first, so the save made on quitting plays no part in what the
  // second start finds.
  Prefs::Close();  // killed
  Runtime::Reset();
  // The car's materials are static members, so they are reset along with the runtime. Otherwise
  // the final colour check could pass on a material left from the first start. The test's assets
  // are then put in use again for the new start.
  TheManager::ResetForTests();
  assets_.Use();

  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  Open();
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  EXPECT_EQ(Saved::Get(keys::car::CurrentBodyColor.For("010")), painted);
  EXPECT_EQ(TheManager::carMainMaterial->color(), painted);
  Prefs::Close();
}

}  // namespace game::tests

namespace game::tests {

TEST_F(GarageCustomisationTest, TouchingAPickerControlOffersTheInstallAndFreesOnlyThatThumb) {
  MainGarageManager& mg = Open();
  mg.OpenVisual();
  mg.OpenPaint();
  mg.OpenHoodPaint();
  const Ref<GameObject> install = mg.installButton->gameObject().self();
  // Puts the panel by hand into the state for a finish the car already has: no install button, no
  // cost, and the painted mark showing. A touch on a control must reverse all three.
  install->SetActive(false);
  mg.customizationCostParent->SetActive(false);
  mg.paintedSprite->SetActive(true);
  ASSERT_TRUE(UI::Pointer::PressWidget(std::string(kScreen) + "SoftnessSlider"));
  UI::Pointer::Release();
  EXPECT_TRUE(install->activeSelf());
  EXPECT_TRUE(mg.customizationCostParent->activeSelf());
  EXPECT_FALSE(mg.paintedSprite->activeSelf()) << "the finish shown is no longer the car's own";

  const Ref<SaturationBrightnessSquare> square =
      GameObject::Find(std::string(kScreen) + "ColorSetter/Square")
          ->GetComponent<SaturationBrightnessSquare>();
  // Pressing the softness slider must not have freed the square's thumb. The square becomes
  // draggable with its own press and stops being so on release.
  EXPECT_FALSE(square->draggable);
  ASSERT_TRUE(UI::Pointer::PressWidget(std::string(kScreen) + "ColorSetter/Square"));
  EXPECT_TRUE(square->draggable);
  UI::Pointer::Release();
  EXPECT_FALSE(square->draggable);
}

}  // namespace game::tests
