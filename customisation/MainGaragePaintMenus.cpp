// The six paint menus: each frames its part, seeds the colour picker with the part's look, names
// itself and sets its price.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TuningColorSetter.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/SliderPercentage.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"

namespace game {

// One row of data per paint menu. The material pointer does two jobs: it names the hub's handle to
// paint, and null switches OpenPaintMenu to full-body mode.
struct MainGarageManager::PaintMenu {
  const char* name;               // currentCustomizationName
  Ref<Material>* material;        // its shared material; null for the full body
  const CarKey<float>* softness;  // the stored softness it starts from
  float priceBase;                // paintPrice(base)
  float camera[5];                // TweenCamera's rotY, posZ, posY, posX, rotX
};

namespace {
using PaintMenu = MainGarageManager::PaintMenu;
namespace car = keys::car;

// The softness shown is the body's alone, yet confirming this kind writes the chosen softness to
// the hood, roof and spoiler as well.
const PaintMenu kFullPaint{
    "FULL BODY PAINT", nullptr, &car::CurrentBodySoftness, 1000, {-140, -4, 0.2f, 1, 5}};
const PaintMenu kRimPaint{
    "RIMS PAINT", &TheManager::rimMat, &car::CurrentRimSoftness, 1000, {-120, -4, 0.2f, 1, 5}};
const PaintMenu kCaliperPaint{"CALIPER PAINT",
                              &TheManager::caliperMat,
                              &car::CurrentCaliperSoftness,
                              50,
                              {-100, -4.5f, 0.2f, 0.8f, 5}};
const PaintMenu kHoodPaint{
    "HOOD PAINT", &TheManager::hoodMat, &car::CurrentHoodSoftness, 100, {-155, -4, 0.45f, 0.6f, 5}};
const PaintMenu kRoofPaint{
    "ROOF PAINT", &TheManager::roofMat, &car::CurrentRoofSoftness, 100, {-140, -2.5f, 1, 0, 5}};
const PaintMenu kSpoilerPaint{"SPOILER PAINT",
                              &TheManager::spoilerMat,
                              &car::CurrentSpoilerSoftness,
                              100,
                              {-20, -4.5f, 0.5f, 0, 5}};
}  // namespace

// Shared body of the six paint openers. The colour setter is filled before the picker is shown and
// its thumbs are placed, and the name and price are in place before the panel appears.
void MainGarageManager::OpenPaintMenu(const PaintMenu& menu) {
  for (const Ref<GameObject>& entry : allPaintButtons) SetActive(entry, false);
  const float* c = menu.camera;
  TweenCamera(c[0], c[1], c[2], c[3], c[4]);

  const float softness = Saved::Get(menu.softness->For(TheManager::currentCarID));
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    setter->paintingType = menu.material ? "singlePart" : "fullBody";
    if (menu.material) setter->materialToSet = *menu.material;
    // The colour comes from the material on the car, with the main body material standing for the
    // full body. Both sides of the choice are existing handles, so the reference binds to one of
    // them without a copy.
    const Ref<Material>& shown = menu.material ? *menu.material : TheManager::carMainMaterial;
    if (shown) setter->colorToSet = shown->color();
    setter->softness = softness;
    // Paint starts without metallic, whereas OpenMetalMenu loads the stored value.
    setter->metallic = 0;
  }
  // Softness 0.75 to 1 becomes 0 to 1 on the slider, so a stored 0.8 shows as 0.2. Turning a
  // slider value back takes value / 4 + 0.75.
  if (softnessSlider) softnessSlider->set_value((softness - 0.75f) * 4);
  if (paintButtonsPivot)
    Tween::MoveTo(*paintButtonsPivot, Tween::Args("y", -200, "islocal", true, "time", 0.5f,
                                                  "easetype", "easeInOutCubic"));
  SetActive(colorSetterParent, true);
  if (softnessSlider) SetActive(softnessSlider->gameObject().self(), true);
  if (softnessPercentage) softnessPercentage->UpdateLabel();
  if (tuningColorSetter) tuningColorSetter->SetThumpPositions();

  if (installButton) SetActive(installButton->gameObject().self(), true);
  if (installTextLabel) installTextLabel->text = "PAINT";
  currentCustomizationMenu = "Paint";
  // The price is fixed on opening, unlike the metal menus, where it stays 0 until a finish is
  // picked. The base is passed through paintPrice, so the label shows that result and not the
  // table's number.
  currentCustomizationPrice = TheManager::paintPrice(menu.priceBase);
  if (customizationCostLabel)
    customizationCostLabel->text = Format(currentCustomizationPrice, "n0");
  // Has to equal a paint name known to StoreCustomisation, which then takes the picker's colour
  // for it.
  currentCustomizationName = menu.name;
  SetActive(customizationPanel, true);
}

// Each opener passes its own row; a further painted part needs a row here and one in kParts of the
// store.
void MainGarageManager::OpenFullPaint() { OpenPaintMenu(kFullPaint); }
void MainGarageManager::OpenRimPaint() { OpenPaintMenu(kRimPaint); }
void MainGarageManager::OpenCaliperPaint() { OpenPaintMenu(kCaliperPaint); }
void MainGarageManager::OpenHoodPaint() { OpenPaintMenu(kHoodPaint); }
void MainGarageManager::OpenRoofPaint() { OpenPaintMenu(kRoofPaint); }
void MainGarageManager::OpenSpoilerPaint() { OpenPaintMenu(kSpoilerPaint); }

}  // namespace game
