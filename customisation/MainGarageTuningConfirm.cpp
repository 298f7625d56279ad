// Confirming a customisation: the wallet test, the shared confirmation window, and the charge and
// stored record of the kind on show, then one menu level back onto the stored look.
#include <optional>

#include "core/PartProperties.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/CustomisationStore.h"
#include "customisation/TuningColorSetter.h"
#include "customisation/TuningStanceSetter.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {
void Report(const std::string& name, bool bought) {
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->Customizated(TheManager::currentCarID, name, bought);
}
}  // namespace

void MainGarageManager::ConfirmationAskCustomization() {
  if (Saved::Get(keys::Cash) < currentCustomizationPrice) {
    NotEnoughCash();
    Report(currentCustomizationName, false);
    return;
  }
  OpenConfirmation({currentMenu, -1, currentCustomizationPrice, false});
  SetActiveAllButtons(false);
}

void MainGarageManager::BuyCustomizationYes() {
  SetActive(buyConfirmationParent, false);
  ApplyChanges();
  UpdateMainLabels();
}

// The rim or vinyl on show, or nothing when the list holds no such entry.
static std::optional<std::string> ListEntryShown(const MainGarageManager& mg,
                                                 std::string_view name) {
  const int i = mg.currentArrayNumber;
  if (name == "RIMS") {
    if (i < 0 || i >= static_cast<int>(mg.currentShowingArray.size()) || !mg.currentShowingArray[i])
      return std::nullopt;
    const Ref<PartProperties> part = mg.currentShowingArray[i]->GetComponent<PartProperties>();
    if (!part) return std::nullopt;
    return part->partNo;
  }
  if (i < 0 || i >= static_cast<int>(mg.currentShowingTextures.size()) ||
      !mg.currentShowingTextures[i])
    return std::nullopt;
  return mg.currentShowingTextures[i]->name();
}

// Only a kind that stores something is charged, premium kinds only to premium players, a rim or
// vinyl only when one is on show, and the wallet is tested again: the price may have risen since
// the window opened.
void MainGarageManager::ApplyChanges() {
  const std::string name = currentCustomizationName;
  const bool fromList = name == "RIMS" || name.ends_with(" VINYLS");
  const std::optional<std::string> entry =
      fromList ? ListEntryShown(*this, name) : std::optional<std::string>("");
  const bool sellable = currentMenu == "Visual" && KnownCustomisation(name) && entry &&
                        (!PremiumCustomisation(name) || Saved::Get(keys::Premium) == 1);
  if (!sellable) {
    Log::Debug("ApplyChanges: \"" + name + "\" is not for sale here; nothing charged");
    BackButton();
    return;
  }
  if (Saved::Get(keys::Cash) < currentCustomizationPrice) {
    NotEnoughCash();
    Report(name, false);
    return;
  }
  ChargeCustomisation(currentCustomizationPrice);
  CustomisationChoice choice;
  if (const TuningColorSetter* setter = tuningColorSetter.get()) {
    choice.pickerColor = setter->PickerColor();
    choice.colorToSet = setter->colorToSet;
    choice.softness = setter->softness;
    choice.metallic = setter->metallic;
    // The tint is the slider's, even when only the slider moved.
    if (name == "WINDOW TINT") choice.pickerColor.a = setter->transparency;
  }
  choice.rimPartNo = choice.vinylName = *entry;
  choice.tireSizeID = selectedTireSizeID;
  if (const TuningStanceSetter* stance = tuningStanceSetter.get()) {
    if (stance->camberSlider) choice.camberValue = stance->Camber(stance->camberSlider->value());
    if (stance->heightSlider)
      choice.heightValue = TuningStanceSetter::Height(stance->heightSlider->value());
  }
  const StoredCustomisation stored =
      StoreCustomisation(name, TheManager::currentCarID, currentCarID, choice);
  Prefs::Save();
  if (stored.reloadCarValues) TheManager::GetCurrentCarValues(true);
  if (effectAudioSource) {
    if (stored.sound == CustomisationSound::Paint) effectAudioSource->PlayOneShot(visualPaintClip);
    if (stored.sound == CustomisationSound::Install && !installPartClips.empty())
      effectAudioSource->PlayOneShot(
          installPartClips[Random::Range(0, static_cast<int>(installPartClips.size()))], 0.7f);
  }
  Report(name, true);
  BackButton();
}

}  // namespace game
