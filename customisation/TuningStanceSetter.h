#pragma once
// The stance panel's two sliders: while the panel is open, every frame they set the shown car's
// camber and suspension height; at opening they are set from the car.
#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"

namespace game {

class MainGarageManager;

class TuningStanceSetter : public Behaviour {
  COMPONENT(TuningStanceSetter)

 public:
  Ref<MainGarageManager> mgm;
  Ref<Slider> heightSlider, camberSlider;
  float camberValue = 0, heightValue = 0;  // the values last applied
  float camberMultiplier = 15;

  // The slider mappings (slider value v in 0..1) and their inverses, clamped to the slider.
  float Camber(float v) const { return v * camberMultiplier; }
  static float Height(float v) { return v / 5 + 0.02f; }
  float CamberSlider(float camber) const;
  static float HeightSlider(float height);

  // Both sliders from the garage car's front-left wheel.
  void UpdateSliders();

  void Fields(FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
