/*
 * Links two sliders to the shown car's stance. Update pushes both slider values through
 * SetSuspension each frame, so UpdateSliders must first set the sliders from the car; otherwise
 * their old positions would replace its stance.
 */
#include "customisation/TuningStanceSetter.h"

#include <algorithm>

#include "core/TheManager.h"
#include "garage/MainGarageManager.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

float TuningStanceSetter::CamberSlider(float camber) const {
  // A multiplier of zero or less gives 0 instead of a division. With 15, a camber of 7.5 gives 0.5
  // and 20 is held at 1.
  return camberMultiplier > 0 ? std::clamp(camber / camberMultiplier, 0.0f, 1.0f) : 0;
}

float TuningStanceSetter::HeightSlider(float height) {
  // Inverse of Height: 0.12 gives 0.5, while 0.3 would give 1.4 and is held at 1.
  return std::clamp((height - 0.02f) * 5, 0.0f, 1.0f);
}

void TuningStanceSetter::UpdateSliders() {
  const VehicleController* vc = TheManager::vehicleController.get();
  const WheelCollider* wheel = vc ? vc->FrontLeftWheel.collider.get() : nullptr;
  if (!wheel) return;
  if (camberSlider) camberSlider->set_value(CamberSlider(wheel->camber));
  if (heightSlider) heightSlider->set_value(HeightSlider(wheel->suspensionDistance));
}

// The garage car shows the slider's own height; only the city's builder holds a floor.
void TuningStanceSetter::Update() {
  // Without a slider the last value is applied again, which is 0 at the start.
  if (camberSlider) camberValue = Camber(camberSlider->value());
  if (heightSlider) heightValue = Height(heightSlider->value());
  TheManager::SetSuspension(camberValue, heightValue);
}

void TuningStanceSetter::Fields(FieldVisitor& v) {
  Field(v, "mgm", mgm);
  Field(v, "heightSlider", heightSlider);
  Field(v, "camberSlider", camberSlider);
  Field(v, "camberMultiplier", camberMultiplier);
}

}  // namespace game
