// The rim menu: a preview copy of every rim and every stock tyre on the four wheels of the car on
// show, stepped through with the list selector, and the tyre size buttons and slider, which swap
// the tyres and scale the rims without changing the price or the rim.
#include <algorithm>

#include "core/CarPartPaths.h"
#include "core/PartProperties.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "customisation/TireSizes.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/WheelCopy.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {
using Copies = std::vector<Ref<GameObject>> MainGarageManager::*;
constexpr Copies kRimCopies[] = {
    &MainGarageManager::showingRimsFL, &MainGarageManager::showingRimsFR,
    &MainGarageManager::showingRimsRL, &MainGarageManager::showingRimsRR};
constexpr Copies kTireCopies[] = {&MainGarageManager::tiresFL, &MainGarageManager::tiresFR,
                                  &MainGarageManager::tiresRL, &MainGarageManager::tiresRR};

// The templates of a folder that say which part they are; one without PartProperties cannot be
// stored by id and is left out of the list.
std::vector<Ref<GameObject>> PartTemplates(std::string_view folder) {
  std::vector<Ref<GameObject>> parts;
  for (const Ref<GameObject>& t : Resources::LoadAll<GameObject>(folder)) {
    if (t && t->GetComponent<PartProperties>())
      parts.push_back(t);
    else if (t)
      Log::Warning("Part list: " + t->name() + " in " + std::string(folder) +
                   " has no PartProperties; left out of the list");
  }
  return parts;
}

std::string PartNo(const Ref<GameObject>& part) {
  const Ref<PartProperties> p = part ? part->GetComponent<PartProperties>() : Ref<PartProperties>();
  return p ? p->partNo : std::string();
}

// One copy of every template on each of the four wheels, in the given copy arrays.
void CopyOnWheels(MainGarageManager& mg, const std::vector<Ref<GameObject>>& templates,
                  const Copies (&copies)[4]) {
  for (int k = 0; k < 4; ++k) {
    std::vector<Ref<GameObject>>& slots = mg.*copies[k];
    for (const Ref<GameObject>& old : slots)
      if (old) Destroy(old);
    slots.assign(templates.size(), Ref<GameObject>());
    const Ref<GameObject> anchor =
        mg.currentPartKeeper && k < static_cast<int>(mg.currentPartKeeper->wheelPositions.size())
            ? mg.currentPartKeeper->wheelPositions[k]
            : Ref<GameObject>();
    for (std::size_t i = 0; i < templates.size(); ++i)
      slots[i] = CopyOnWheel(templates[i], anchor, k);
  }
}

void ShowOnWheels(MainGarageManager& mg, const Copies (&copies)[4], std::size_t i, bool show) {
  for (const Copies c : copies)
    if (i < (mg.*c).size()) SetActive((mg.*c)[i], show);
}

void DestroyOnWheels(MainGarageManager& mg, const Copies (&copies)[4]) {
  for (const Copies c : copies) {
    for (const Ref<GameObject>& copy : mg.*c)
      if (copy) Destroy(copy);
    (mg.*c).clear();
  }
}

// The installed rim's place in the list: the rim the car is built with, or the first rim when
// that one is not in the list (the selection and its price always name an entry).
int InstalledRimIndex(const MainGarageManager& mg) {
  const std::string installed = mg.scp ? CarPartPaths::RimToBuild(TheManager::currentRimID, *mg.scp)
                                       : TheManager::currentRimID;
  for (std::size_t i = 0; i < mg.showingRims.size(); ++i)
    if (PartNo(mg.showingRims[i]) == installed) return static_cast<int>(i);
  return 0;
}
}  // namespace

void MainGarageManager::OpenRims() {
  if (!scp) return;
  currentTuningType = "Parts";
  if (installButton) SetActive(installButton->gameObject().self(), true);
  SetActive(customizationCostParent, true);
  SetActive(installedSprite, false);
  currentCustomizationMenu = "Rims";
  SetActive(selectorDotsParent, true);
  SetActive(rimSizeSetterParent, true);
  rimEditing = true;
  TweenCamera(-130, -4.5f, 0.2f, 0, 5);
  for (const Ref<GameObject>& entry : allVisualButtons) SetActive(entry, false);

  InstantiateRims();
  InstantiateTires();
  TheManager::currentTireSizeID = scp->stockTireSizeID;
  SetRimSize(TheManager::currentTireSizeID);
  currentRimSizeLevel = getRimSizeLevel(TheManager::currentTireSizeID);
  SetRimSizeSlider();
  SetActiveRimSizeButtons();

  currentShowingArray = showingRims;
  for (const std::vector<Ref<GameObject>>* mounted : {&scp->tiresFirst, &scp->rimsFirst})
    for (const Ref<GameObject>& part : *mounted) SetActive(part, false);
  currentArrayNumber = InstalledRimIndex(*this);
  PlaceSelectorDots(static_cast<int>(showingRims.size()), currentArrayNumber);
  SetActive(customizationPanel, true);
  if (visualButtonsPivot)
    Tween::MoveTo(*visualButtonsPivot, Tween::Args("y", -200, "islocal", true, "time", 0.5f,
                                                   "easetype", "easeInOutCubic"));
  ShowRimPrice();
  DisableSelectorArrow();
  if (installTextLabel) installTextLabel->text = "INSTALL";
  currentCustomizationName = "RIMS";
}

void MainGarageManager::InstantiateRims() {
  if (showingRims.empty()) showingRims = PartTemplates("Wheels/Rims/");
  CopyOnWheels(*this, showingRims, kRimCopies);
  const int shown = InstalledRimIndex(*this);
  for (std::size_t i = 0; i < showingRims.size(); ++i)
    ShowOnWheels(*this, kRimCopies, i, static_cast<int>(i) == shown);
}

void MainGarageManager::InstantiateTires() {
  TheManager::currentTireType = std::string(CarPartPaths::kStockTireType);
  tires = PartTemplates("Wheels/Tires/" + TheManager::currentTireType + "/");
  CopyOnWheels(*this, tires, kTireCopies);
  tireIDs.assign(tires.size(), std::string());
  currentTireSizeArrayNumber = 0;
  for (std::size_t i = 0; i < tires.size(); ++i) {
    tireIDs[i] = PartNo(tires[i]);
    if (scp && tireIDs[i] == scp->stockTireSizeID) currentTireSizeArrayNumber = static_cast<int>(i);
  }
}

void MainGarageManager::UpdateShowingRim() {
  for (std::size_t i = 0; i < showingRims.size(); ++i)
    ShowOnWheels(*this, kRimCopies, i, static_cast<int>(i) == currentArrayNumber);
}

void MainGarageManager::ShowRimPrice() {
  int price = 0;
  if (currentArrayNumber >= 0 && currentArrayNumber < static_cast<int>(currentShowingArray.size()))
    if (const Ref<GameObject>& rim = currentShowingArray[currentArrayNumber])
      if (const Ref<PartProperties> part = rim->GetComponent<PartProperties>()) price = part->price;
  currentCustomizationPrice = price;
  if (customizationCostLabel) customizationCostLabel->text = Format(price, "n0");
}

// An unknown size shows no tyre and rims of scale 1.
void MainGarageManager::SetRimSize(const std::string& tireSizeID) {
  const float s = TheManager::CurrentRimSize(tireSizeID);
  selectedTireSizeID = tireSizeID;
  for (std::size_t i = 0; i < tireIDs.size(); ++i)
    ShowOnWheels(*this, kTireCopies, i, tireIDs[i] == tireSizeID);
  for (const Copies c : kRimCopies)
    for (const Ref<GameObject>& rim : this->*c)
      if (rim) rim->transform().set_localScale(Vector3(1, s, s));
}

void MainGarageManager::SetRimSizeSlider() {
  if (rimSizeBar) rimSizeBar->set_value(currentRimSizeLevel * kRimSizeSliderStep);
}

void MainGarageManager::SetActiveRimSizeButtons() {
  SetEnabled(largerRimButton, currentRimSizeLevel < kMaxRimSizeLevel);
  SetEnabled(smallerRimButton, currentRimSizeLevel > 0);
}

// The level stays within the table even when a click reaches a disabled button.
void MainGarageManager::StepRimSize(int step) {
  currentRimSizeLevel = std::clamp(currentRimSizeLevel + step, 0, kMaxRimSizeLevel);
  SetRimSizeSlider();
  SetRimSize(getTireSizeID(currentRimSizeLevel));
  SetActive(customizationCostParent, true);
  SetActiveRimSizeButtons();
}

void MainGarageManager::LargerRimButton() { StepRimSize(1); }
void MainGarageManager::SmallerRimButton() { StepRimSize(-1); }

void MainGarageManager::UpdateTireSizeButton() {
  if (currentTireSizeArrayNumber >= 0 &&
      currentTireSizeArrayNumber < static_cast<int>(tireIDs.size()))
    SetRimSize(tireIDs[currentTireSizeArrayNumber]);
}

// The opening showed the stock tyre size; leaving puts the stored one back on the hub (which a
// confirmation has just written), so the car shows its own wheels again.
void MainGarageManager::CloseRims() {
  rimEditing = false;
  SetActive(rimSizeSetterParent, false);
  DestroyOnWheels(*this, kTireCopies);
  TheManager::currentTireSizeID =
      Saved::Get(keys::car::CurrentTireSizeID.For(TheManager::currentCarID));
  if (scp) InstantiateCurrentRims(currentCarNumber, *scp);
  DestroyOnWheels(*this, kRimCopies);
  currentShowingArray.clear();
}

}  // namespace game
