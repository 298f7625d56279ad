// The three vinyl lists: each family's textures, loaded on its first opening, stepped through with
// the list selector on the car's body, hood and roof, and tinted with the colour picker.
#include "core/TheManager.h"
#include "customisation/TuningColorSetter.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"

namespace game {

// Holds pointers to members of the manager rather than to data, so a compile-time constant can
// describe a family before a manager exists; OpenVinylList applies them to its own object with
// this->*.
struct MainGarageManager::VinylFamily {
  std::vector<Ref<Texture2D>> MainGarageManager::*textures;
  bool MainGarageManager::*loaded;
  const char* folder;
  const char* type;  // the stored vinyl type of this family
  int basePrice;     // paintPrice of this
  const char* name;  // currentCustomizationName
};

namespace {
using VinylFamily = MainGarageManager::VinylFamily;
constexpr VinylFamily kPlain{&MainGarageManager::plainVinyls,
                             &MainGarageManager::plainVinylsLoaded,
                             "Vinyls/Plain/",
                             "Plain",
                             2000,
                             "PLAIN VINYLS"};
constexpr VinylFamily kColorful{&MainGarageManager::colorfulVinyls,
                                &MainGarageManager::colorfulVinylsLoaded,
                                "Vinyls/Colorful/",
                                "Colorful",
                                2500,
                                "COLORFUL VINYLS"};
constexpr VinylFamily kCamouflage{&MainGarageManager::camouflageVinyls,
                                  &MainGarageManager::camouflageVinylsLoaded,
                                  "Vinyls/Camouflage/",
                                  "Camouflage",
                                  2500,
                                  "CAMOUFLAGE VINYLS"};
}  // namespace

// Opens on the car's own vinyl when it is of this family and in the list; otherwise on entry 0,
// which is previewed at once.
void MainGarageManager::OpenVinylList(const VinylFamily& family) {
  currentTuningType = "Visual";
  for (const Ref<GameObject>& entry : allVinylButtons) SetActive(entry, true);
  if (vinylButtonsPivot)
    Tween::MoveTo(*vinylButtonsPivot, Tween::Args("y", -200, "islocal", true, "time", 0.4f,
                                                  "easetype", "easeInOutCubic"));
  currentCustomizationMenu = "Vinyls";
  TweenCamera(-130, -5, 0.2f, 1.1f, 9);
  // The flag, not the list's size, tells whether loading was done, so a folder that yields no
  // textures is not searched again at each opening.
  if (!(this->*family.loaded)) {
    this->*family.textures = Resources::LoadAll<Texture2D>(family.folder);
    this->*family.loaded = true;
  }
  currentShowingTextures = this->*family.textures;
  currentTextureSelectingType = "Vinyls";

  // These have to be set before the calls below. SetThumpPositions takes the picker colour from
  // colorToSet, and UpdateShowingTexture ends in ApplyColor, which chooses its materials by
  // paintingType. White at transparency 1 is the starting tint.
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    setter->transparency = 1;
    setter->paintingType = "vinyl";
    setter->colorToSet = Color::white;
  }
  SetActive(colorSetterParent, true);
  if (tuningColorSetter) tuningColorSetter->SetThumpPositions();
  currentCustomizationPrice = TheManager::paintPrice(family.basePrice);
  if (customizationCostLabel)
    customizationCostLabel->text = Format(currentCustomizationPrice, "n0");

  // No index can equal -1000, so a negative value means that the car's vinyl was not found here.
  // The search does not stop at a hit: if entries 2 and 5 bore the stored name, 5 would be kept.
  currentArrayNumberToRemember = -1000;
  if (TheManager::currentVinylType == family.type)
    for (std::size_t i = 0; i < currentShowingTextures.size(); ++i)
      if (currentShowingTextures[i] &&
          currentShowingTextures[i]->name() == TheManager::currentVinylID)
        currentArrayNumberToRemember = static_cast<int>(i);
  // A found vinyl only moves the index and leaves the materials as they are. Without one, the list
  // starts at 0 and must be previewed, since the car may be showing a vinyl of another family.
  if (currentArrayNumberToRemember >= 0) {
    currentArrayNumber = currentArrayNumberToRemember;
  } else {
    currentArrayNumber = 0;
    UpdateShowingTexture();
  }
  PlaceSelectorDots(static_cast<int>(currentShowingTextures.size()), currentArrayNumber);
  SetActive(selectorDotsParent, true);

  currentCustomizationName = family.name;
  SetActive(customizationPanel, true);
  if (installTextLabel) installTextLabel->text = "PAINT";
  // Compares the shown entry with the car's own: 4 against 4 passes false, while 0 against -1000
  // passes true, so a list without the car's vinyl offers its first entry.
  ShowInstall(currentArrayNumber != currentArrayNumberToRemember);
  DisableSelectorArrow();
}

void MainGarageManager::OpenPlainVinyls() { OpenVinylList(kPlain); }
void MainGarageManager::OpenColorfulVinyls() { OpenVinylList(kColorful); }
void MainGarageManager::OpenCamouflageVinyls() { OpenVinylList(kCamouflage); }

// Entry 0 is the plain car: nothing to tint, so the picker goes.
void MainGarageManager::UpdateShowingTexture() {
  SetActive(colorSetterParent, currentArrayNumber != 0);
  // An empty list stops here with index 0, after the picker has been hidden but before a material
  // is touched.
  if (currentArrayNumber < 0 ||
      currentArrayNumber >= static_cast<int>(currentShowingTextures.size()))
    return;
  const Ref<Texture2D>& texture = currentShowingTextures[currentArrayNumber];
  // These are the same three materials that the "vinyl" branch of ApplyColor tints; the spoiler is
  // in neither, so texture and tint stay together. A change to one set needs the other changed
  // too.
  for (const Ref<Material>& m :
       {TheManager::carMainMaterial, TheManager::hoodMat, TheManager::roofMat})
    if (m) m->SetTexture("_OverlayMainTex", texture);
  if (TuningColorSetter* setter = tuningColorSetter.get()) {
    // Reloads the picker colour from colorToSet before painting, so a tint dragged on the previous
    // entry, which changes only the picker colour, is not carried over by this step.
    setter->SetThumpPositions();
    setter->ApplyColor();
  }
}

}  // namespace game
