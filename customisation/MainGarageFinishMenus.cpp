// The metal-finish menus, the under-glow menu and the window tint: each frames the car, seeds the
// colour picker, names itself and sets its price. Metal and under-glow are premium features.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TuningColorSetter.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/SliderPercentage.h"
#include "platform/render/Projector.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"

namespace game {

// One row of data per metal menu, read by OpenMetalMenu. The material is held as a pointer to the
// hub's handle, so it is looked up when the menu opens and follows whatever that handle holds by
// then.
struct MainGarageManager::MetalMenu {
  const char* name;
  Ref<Material>* material;  // null for the full body
  const CarKey<float>* softness;
  const CarKey<float>* metallic;
  int metalPrice;   // currentMetalPrice: a finish button's price is paintPrice(its multiplier x
                    // this)
  float camera[5];  // TweenCamera's rotY, posZ, posY, posX, rotX
};

namespace {
using MetalMenu = MainGarageManager::MetalMenu;
namespace car = keys::car;
constexpr float kLedShadowShare = 0.7f;  // the shadow's share of the under-glow while it shines

// The null material selects the "metallicFull" mode. The camera values read as rotY -140, posZ -4,
// posY 0.2, posX 0.7 and rotX 5; the order matters because OpenMetalMenu passes them on by
// position.
const MetalMenu kFullMetal{"FULL BODY METAL",         nullptr, &car::CurrentBodySoftness,
                           &car::CurrentBodyMetallic, 100,     {-140, -4, 0.2f, 0.7f, 5}};
const MetalMenu kRimMetal{
    "RIMS METAL", &TheManager::rimMat,      &car::CurrentRimSoftness, &car::CurrentRimMetallic,
    30,           {-120, -4, 0.2f, 0.6f, 5}};
const MetalMenu kHoodMetal{"HOOD METAL",
                           &TheManager::hoodMat,
                           &car::CurrentHoodSoftness,
                           &car::CurrentHoodMetallic,
                           20,
                           {-155, -3.7f, 0.45f, 0.6f, 5}};
const MetalMenu kRoofMetal{
    "ROOF METAL", &TheManager::roofMat,  &car::CurrentRoofSoftness, &car::CurrentRoofMetallic,
    20,           {-140, -3, 0.9f, 0, 5}};
const MetalMenu kSpoilerMetal{"SPOILER METAL",
                              &TheManager::spoilerMat,
                              &car::CurrentSpoilerSoftness,
                              &car::CurrentSpoilerMetallic,
                              7,
                              {-20, -4, 0.5f, 0, 5}};
const MetalMenu kCaliperMetal{"CALIPER METAL",
                              &TheManager::caliperMat,
                              &car::CurrentCaliperSoftness,
                              &car::CurrentCaliperMetallic,
                              5,
                              {-100, -4, 0.2f, 0.7f, 5}};

// Eases a button row to height y in its parent's space; "islocal" makes y a local coordinate. A
// missing pivot is skipped.
void SlideRow(const Ref<GameObject>& pivot, float y, float seconds) {
  if (pivot)
    Tween::MoveTo(*pivot, Tween::Args("y", y, "islocal", true, "time", seconds, "easetype",
                                      "easeInOutCubic"));
}

void ShowButton(const Ref<Button>& button) {
  if (button) SetActive(button->gameObject().self(), true);
}
}  // namespace

// Shows exactly one of the two groups. Any stored value other than 1 counts as not premium.
void MainGarageManager::CheckPremium() {
  const bool premium = Saved::Get(keys::Premium) == 1;
  SetActive(normalCustomizationParent, premium);
  SetActive(premiumCustomizationParent, !premium);
}

// Shared body of the six metal openers. It hides the metal buttons, moves the camera, seeds the
// slider and the colour setter from the car's stored finish, then records the menu, name and price
// that a confirmation works from. The panel is shown last, once the premium groups are set.
void MainGarageManager::OpenMetalMenu(const MetalMenu& menu) {
  for (const Ref<GameObject>& entry : allMetalButtons) SetActive(entry, false);
  const float* c = menu.camera;
  TweenCamera(c[0], c[1], c[2], c[3], c[4]);
  SlideRow(metalButtonsPivot, -200, 0.5f);
  const float softness = Saved::Get(menu.softness->For(TheManager::currentCarID));
  // Spreads softness 0.75 to 1 over slider values 0 to 1: 0.75 gives 0, 0.875 gives 0.5 and 1
  // gives 1. OpenPaintMenu uses the same formula, so the two have to change together.
  if (softnessSlider) softnessSlider->set_value((softness - 0.75f) * 4);
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    setter->paintingType = menu.material ? "metallicSingle" : "metallicFull";
    // The full body has no single material, so materialToSet keeps its former value and
    // paintingType is what tells the two cases apart.
    if (menu.material) setter->materialToSet = *menu.material;
    setter->softness = softness;
    setter->metallic = Saved::Get(menu.metallic->For(TheManager::currentCarID));
  }
  SetActive(metalSelectorParent, true);
  currentMetalPrice = menu.metalPrice;
  currentCustomizationMenu = "Metal";
  SetActive(paintedSprite, true);
  if (installTextLabel) installTextLabel->text = "PLATE";
  // The name is the link to the store: it has to match a name in CustomisationStore.cpp letter for
  // letter, or StoreCustomisation writes nothing. Its " METAL" ending is also what makes the kind
  // premium.
  currentCustomizationName = menu.name;
  currentCustomizationPrice = 0;  // a finish button sets it
  CheckPremium();
  SetActive(customizationPanel, true);
}

// The openers differ just in the row they pass, so a change to the common steps belongs in
// OpenMetalMenu.
void MainGarageManager::OpenFullMetal() { OpenMetalMenu(kFullMetal); }
void MainGarageManager::OpenRimMetal() { OpenMetalMenu(kRimMetal); }
void MainGarageManager::OpenHoodMetal() { OpenMetalMenu(kHoodMetal); }
void MainGarageManager::OpenRoofMetal() { OpenMetalMenu(kRoofMetal); }
void MainGarageManager::OpenSpoilerMetal() { OpenMetalMenu(kSpoilerMetal); }
void MainGarageManager::OpenCaliperMetal() { OpenMetalMenu(kCaliperMetal); }

// Opens the under-glow menu. Besides seeding the picker it changes the car on show, switching on
// the glow projector and resizing and fading the shadow, so these effects outlast this call.
void MainGarageManager::OpenLeds() {
  currentTuningType = "Visual";
  for (const Ref<GameObject>& entry : allVisualButtons) SetActive(entry, false);
  SlideRow(visualButtonsPivot, -200, 0.4f);
  currentCustomizationMenu = "Leds";
  TweenCamera(-130, -4, 0.2f, 1.1f, 5);
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    setter->paintingType = "carLed";
    setter->materialToSet = TheManager::carLedMat;
    // Starts the picker from the colour the glow material has now, not from the saved key. Without
    // a material the setter keeps its former colour.
    if (TheManager::carLedMat) setter->colorToSet = TheManager::carLedMat->color();
  }
  SetActive(colorSetterParent, true);
  // Placed after the colour is seeded and the picker's parent is active; OpenWindowTint and
  // OpenPaintMenu keep the same order.
  if (tuningColorSetter) tuningColorSetter->SetThumpPositions();
  currentCustomizationPrice = TheManager::paintPrice(2000);

  // The under-glow shows while the menu is open, whether the car has it or not.
  if (carKeeper && carKeeper->ledProjector) {
    carKeeper->ledProjector->SetActive(true);
    const Ref<Projector> led = carKeeper->ledProjector->GetComponent<Projector>();
    const Ref<Projector> shadow = carKeeper->shadowProjector
                                      ? carKeeper->shadowProjector->GetComponent<Projector>()
                                      : Ref<Projector>();
    if (led && shadow) {
      // The shadow's size follows the glow's: a glow of size 2 gives a shadow of 1.4.
      shadow->orthographicSize = led->orthographicSize * kLedShadowShare;
      if (shadow->material) {
        // The shadow's alpha is recorded before it is overwritten, and just when no value is held
        // yet. Without the check, opening the menu a second time could record the 0.5 set below as
        // the original.
        if (!ledShadowAlpha_) ledShadowAlpha_ = shadow->material->GetFloat("_Alpha");
        shadow->material->SetFloat("_Alpha", 0.5f);
      }
    }
  }
  // Under this name StoreCustomisation saves the picker's colour and also sets the car's LED flag
  // to 1.
  currentCustomizationName = "LEDS";
  if (installTextLabel) installTextLabel->text = "INSTALL";
  ShowButton(installButton);
  if (customizationCostLabel)
    customizationCostLabel->text = Format(currentCustomizationPrice, "n0");
  CheckPremium();
  SetActive(customizationPanel, true);
}

// Seeded with the stored tint, colour and alpha, so a change of the slider alone stores the car's
// own colour with the new alpha.
void MainGarageManager::OpenWindowTint() {
  currentTuningType = "Visual";
  for (const Ref<GameObject>& entry : allVisualButtons) SetActive(entry, true);
  SlideRow(visualButtonsPivot, -200, 0.4f);
  currentCustomizationMenu = "WindowTint";
  TweenCamera(-130, -4, 0.5f, 0.6f, 9);
  // Read from the saved record, unlike the glow and paint menus, which take their colour from a
  // material. One read supplies the colour, the transparency and the slider, so the three agree at
  // the start.
  const Color stored = Saved::Get(keys::car::CurrentWindowColor.For(TheManager::currentCarID));
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    setter->paintingType = "windows";
    setter->colorToSet = stored;
    setter->transparency = stored.a;
  }
  // The slider runs slightly ahead of the alpha: a stored alpha of 0.5 puts it at 0.55.
  if (tintSlider) tintSlider->set_value(stored.a * 1.1f);
  SetActive(colorSetterParent, true);
  if (tuningColorSetter) tuningColorSetter->SetThumpPositions();
  if (tintSlider) SetActive(tintSlider->gameObject().self(), true);
  // Refreshed after the slider has been given its starting value.
  if (transparencyPercentage) transparencyPercentage->UpdateLabel();
  currentCustomizationPrice = TheManager::paintPrice(200);
  if (customizationCostLabel)
    customizationCostLabel->text = Format(currentCustomizationPrice, "n0");
  currentCustomizationName = "WINDOW TINT";
  if (installTextLabel) installTextLabel->text = "APPLY";
  SetActive(customizationPanel, true);
  ShowButton(installButton);
}

}  // namespace game
