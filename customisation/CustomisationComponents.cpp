/*
 * Connects the customisation menus to the garage. One registration call makes the customisation
 * components known to the component registry and fills the static CustomisationHooks with a method
 * table, a field visitor and two button actions. Each hook works on a MainGarageManager that its
 * caller supplies, so nothing here keeps a garage of its own. Registration has to run before code
 * that relies on these component types or hooks.
 */
#include "customisation/CustomisationComponents.h"

#include "customisation/PartSelector.h"
#include "customisation/TuningColorSetter.h"
#include "customisation/TuningStanceSetter.h"
#include "garage/CustomisationHooks.h"
#include "garage/MainGarageManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Methods.h"

namespace game {
namespace {

// The garage controller's named methods that open, step and confirm the customisation menus.
const MethodTable& MenuMethods() {
  // Built on the first call and kept until the program ends, which is what lets the hook store its
  // address. The table starts from Behaviour's own and adds pairs of a text name and a member
  // function. The compiler checks the function but not the text, so renaming a method such as
  // OpenRims leaves the string "OpenRims" as it was, and a new menu method is absent from this
  // table until a pair is added.
  static const MethodTable table(
      ::platform::detail::BaseTable<Behaviour>(),
      {{"OpenVisual", Method(&MainGarageManager::OpenVisual)},
       {"OpenParts", Method(&MainGarageManager::OpenParts)},
       {"OpenUpgrade", Method(&MainGarageManager::OpenUpgrade)},
       {"OpenTuningStance", Method(&MainGarageManager::OpenTuningStance)},
       {"UpgradeEngine", Method(&MainGarageManager::UpgradeEngine)},
       {"UpgradeTurbo", Method(&MainGarageManager::UpgradeTurbo)},
       {"UpgradeTires", Method(&MainGarageManager::UpgradeTires)},
       {"UpgradeTransmission", Method(&MainGarageManager::UpgradeTransmission)},
       {"UpgradeNitro", Method(&MainGarageManager::UpgradeNitro)},
       {"UpgradeSuspension", Method(&MainGarageManager::UpgradeSuspension)},
       {"DisableUpgradeVisual", Method(&MainGarageManager::DisableUpgradeVisual)},
       {"BackButton", Method(&MainGarageManager::BackButton)},
       {"OpenPaint", Method(&MainGarageManager::OpenPaint)},
       {"OpenVinyls", Method(&MainGarageManager::OpenVinyls)},
       {"OpenMetal", Method(&MainGarageManager::OpenMetal)},
       {"OpenFullPaint", Method(&MainGarageManager::OpenFullPaint)},
       {"OpenRimPaint", Method(&MainGarageManager::OpenRimPaint)},
       {"OpenCaliperPaint", Method(&MainGarageManager::OpenCaliperPaint)},
       {"OpenHoodPaint", Method(&MainGarageManager::OpenHoodPaint)},
       {"OpenRoofPaint", Method(&MainGarageManager::OpenRoofPaint)},
       {"OpenSpoilerPaint", Method(&MainGarageManager::OpenSpoilerPaint)},
       {"ConfirmationAskCustomization", Method(&MainGarageManager::ConfirmationAskCustomization)},
       {"BuyCustomizationYes", Method(&MainGarageManager::BuyCustomizationYes)},
       {"ApplyChanges", Method(&MainGarageManager::ApplyChanges)},
       {"OpenFullMetal", Method(&MainGarageManager::OpenFullMetal)},
       {"OpenRimMetal", Method(&MainGarageManager::OpenRimMetal)},
       {"OpenHoodMetal", Method(&MainGarageManager::OpenHoodMetal)},
       {"OpenRoofMetal", Method(&MainGarageManager::OpenRoofMetal)},
       {"OpenSpoilerMetal", Method(&MainGarageManager::OpenSpoilerMetal)},
       {"OpenCaliperMetal", Method(&MainGarageManager::OpenCaliperMetal)},
       {"OpenLeds", Method(&MainGarageManager::OpenLeds)},
       {"OpenWindowTint", Method(&MainGarageManager::OpenWindowTint)},
       {"CheckPremium", Method(&MainGarageManager::CheckPremium)},
       {"DisableSelectorArrow", Method(&MainGarageManager::DisableSelectorArrow)},
       {"SelectorArrow", Method(&MainGarageManager::SelectorArrow)},
       {"OpenRims", Method(&MainGarageManager::OpenRims)},
       {"UpdateShowingRim", Method(&MainGarageManager::UpdateShowingRim)},
       {"LargerRimButton", Method(&MainGarageManager::LargerRimButton)},
       {"SmallerRimButton", Method(&MainGarageManager::SmallerRimButton)},
       {"UpdateTireSizeButton", Method(&MainGarageManager::UpdateTireSizeButton)},
       {"OpenPlainVinyls", Method(&MainGarageManager::OpenPlainVinyls)},
       {"OpenColorfulVinyls", Method(&MainGarageManager::OpenColorfulVinyls)},
       {"OpenCamouflageVinyls", Method(&MainGarageManager::OpenCamouflageVinyls)},
       {"UpdateShowingTexture", Method(&MainGarageManager::UpdateShowingTexture)},
       {"InstantiateSpoilers", Method(&MainGarageManager::InstantiateSpoilers)},
       {"InstantiateHoods", Method(&MainGarageManager::InstantiateHoods)},
       {"UpdateShowingPart", Method(&MainGarageManager::UpdateShowingPart)}});
  // Returned by reference, so callers share the single table instead of copying it.
  return table;
}

}  // namespace

void RegisterCustomisationComponents() {
  // These registrations cover the colour, part and stance setters as well as the small picker and
  // slider button components. A new component type of this group needs its own line here to be
  // registered by this function.
  REGISTER_COMPONENT(TuningColorSetter);
  REGISTER_COMPONENT(PartSelector);
  REGISTER_COMPONENT(TuningStanceSetter);
  REGISTER_COMPONENT(ColorHuePicker);
  REGISTER_COMPONENT(ColorSoftnessSetter);
  REGISTER_COMPONENT(WindowTransparencySetter);
  REGISTER_COMPONENT(MetallicButton);
  REGISTER_COMPONENT(ColorPickerButton);
  REGISTER_COMPONENT(SoftnessSliderButton);
  REGISTER_COMPONENT(TransparencySliderButton);
  // Stores a pointer, not a copy; taking it here also forces the table to be built during
  // registration.
  CustomisationHooks::menuMethods = &MenuMethods();
  // Names the two garage members that refer to customisation components, so a visitor can reach
  // them through the hook. The lambda captures nothing and gets both the garage and the visitor as
  // arguments. The strings are the field names the visitor sees, so they have to stay in step with
  // the data that uses them.
  CustomisationHooks::fields = [](MainGarageManager& garage, FieldVisitor& v) {
    Field(v, "tuningColorSetter", garage.tuningColorSetter);
    Field(v, "tuningStanceSetter", garage.tuningStanceSetter);
  };
  // The two actions forward to the same BackButton and ApplyChanges that the table lists by name,
  // giving callers a direct route without a lookup by text. They act on the garage passed in, so
  // they stay usable when one garage is replaced by another.
  CustomisationHooks::backButton = [](MainGarageManager& garage) { garage.BackButton(); };
  CustomisationHooks::applyChanges = [](MainGarageManager& garage) { garage.ApplyChanges(); };
}

}  // namespace game
