// The stance menu: the camber and height sliders on the car on show, priced by the car's level.
#include "core/TheManager.h"
#include "customisation/TuningStanceSetter.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/SliderPercentage.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

// The stock axle positions are copied into TheManager before the sliders update, and the name and
// price set near the end are what ConfirmationAskCustomization and ApplyChanges read.
void MainGarageManager::OpenTuningStance() {
  currentTuningType = "Parts";
  // The range test comes before the index. With no such car, or one without StockCarProperties,
  // scp keeps its former value.
  if (currentCarNumber >= 0 && currentCarNumber < static_cast<int>(cars.size()) &&
      cars[currentCarNumber])
    if (Ref<StockCarProperties> shown = cars[currentCarNumber]->GetComponent<StockCarProperties>())
      scp = shown;
  // BackInCustomisation matches this exact string to hide the sliders and put the saved camber and
  // height back.
  currentCustomizationMenu = "TuningStance";
  TweenCamera(-140, -4.5f, 0.2f, 0, 5);
  for (const Ref<GameObject>& entry : allVisualButtons) SetActive(entry, false);
  // The counterpart is the Drive call with kShowroomSteer in BackInCustomisation, which turns the
  // wheels again on leaving.
  if (TheManager::vehicleController) TheManager::vehicleController->Drive({});  // wheels straight
  if (scp) {
    TheManager::stockFrontPositionX = scp->stockFrontPositionX;
    TheManager::stockRearPositionX = scp->stockRearPositionX;
  }
  if (tuningStanceSetter) tuningStanceSetter->UpdateSliders();
  SetActive(tuningStanceParent, true);
  if (visualButtonsPivot)
    Tween::MoveTo(*visualButtonsPivot, Tween::Args("y", -200, "islocal", true, "time", 0.5f,
                                                   "easetype", "easeInOutCubic"));
  if (camberPercentage) camberPercentage->UpdateLabel();
  if (heightPercentage) heightPercentage->UpdateLabel();
  if (installTextLabel) installTextLabel->text = "INSTALL";
  // More than a caption: ApplyChanges looks this name up with KnownCustomisation and passes it to
  // StoreCustomisation.
  currentCustomizationName = "TUNING STANCE";
  currentCustomizationPrice = TheManager::partPrice(500);
  if (customizationCostLabel)
    customizationCostLabel->text = Format(currentCustomizationPrice, "n0");
  SetActive(customizationPanel, true);
  if (installButton) SetActive(installButton->gameObject().self(), true);
  SetActive(customizationCostParent, true);
}

}  // namespace game
