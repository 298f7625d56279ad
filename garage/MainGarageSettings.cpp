// The distance unit and the graphics level, as far as the garage entry applies them.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/render/CameraEffects.h"

namespace game {

struct MainGarageManager::DistanceUnit {
  float multiplier;
  const char* stored;  // "DistanceUnit"
  const char* label;   // the distance labels and TheManager::currentDistanceUnit
  const char* speed;   // the speed labels
};
namespace {
using DistanceUnit = MainGarageManager::DistanceUnit;
constexpr DistanceUnit kKilometres{1, "KM", "KM", "KMH"};
constexpr DistanceUnit kMiles{MainGarageManager::kMileMultiplier, "Mile", "MI", "MPH"};

void WriteLabels(const std::vector<Ref<Label>>& labels, const std::string& text) {
  for (const Ref<Label>& label : labels)
    if (label) label->text = text;
}
}  // namespace

void MainGarageManager::UseKM() { UseDistanceUnit(kKilometres, kmButton, mileButton); }
void MainGarageManager::UseMile() { UseDistanceUnit(kMiles, mileButton, kmButton); }

void MainGarageManager::UseDistanceUnit(const DistanceUnit& unit, const Ref<Button>& chosen,
                                        const Ref<Button>& other) {
  mileMultiplier = unit.multiplier;
  if (chosen) chosen->set_defaultColor(activeButtonColor);
  if (other) other->set_defaultColor(deactiveButtonColor);
  Saved::Set(keys::DistanceUnit, std::string(unit.stored));
  TheManager::currentDistanceUnit = unit.label;
  WriteLabels(KMLabels, unit.label);
  WriteLabels(KMHLabels, unit.speed);
  UpdateMainLabels();
  UpdateKMLabels();
}

void MainGarageManager::UpdateKMLabels() {
  WriteLabels(mapKMLabels, TheManager::currentDistanceUnit);
  WriteLabels(KMLabels, TheManager::currentDistanceUnit);
}

void MainGarageManager::SetGraphicsQuality() {
  if (TheManager::currentGraphicsLevel() == 2 || !myCamera) return;
  if (auto occlusion = myCamera->GetComponent<AmbientOcclusion>()) occlusion->set_enabled(false);
}

}  // namespace game
