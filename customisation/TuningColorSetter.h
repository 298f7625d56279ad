#pragma once
// The garage's colour picker: the colour being chosen (hue, saturation, brightness, alpha), what
// it paints and how, and the live preview on the shown car's shared materials. The picker's
// widgets are its object's children and talk to it through named messages ("SetHue",
// "SetSaturationBrightness"; it sends "SetColor" and "OnColorChange").
#include <string>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/HsbColor.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetListener.h"

namespace game {

class MainGarageManager;

class TuningColorSetter : public Behaviour {
  COMPONENT(TuningColorSetter)
  DECLARE_METHODS()

 public:
  Color colorToSet = Color::white;  // where the picker starts, or a metal finish's colour
  std::string paintingType;         // "fullBody", "singlePart", "windows", "vinyl", ...
  Ref<Material> materialToSet;      // the single part's material
  HsbColor color;                   // the picker colour
  float transparency = 1;           // window tint and vinyl alpha
  float softness = 0.75f;           // 0.75..1
  float metallic = 0;

  // The picker colour as RGBA. A hue at the strip's right end is red again, as at its left end.
  static Color Rgba(HsbColor hsb);
  Color PickerColor() const { return Rgba(color); }

  // The thumbs jump to colorToSet; the car is not repainted.
  void SetThumpPositions();
  // Previews the colour by paintingType on the shared car materials.
  void ApplyColor();
  void SetHue(float hue);
  void SetSaturationBrightness(Vector2 sb);

  void Fields(FieldVisitor& v) override;
};

// On the hue strip's object: its drag becomes the hue, and a new colour moves its thumb.
class ColorHuePicker : public Behaviour {
  COMPONENT(ColorHuePicker)
  DECLARE_METHODS()

 public:
  void SetColor(HsbColor color);
  void MyOnDrag(Vector3 point);
};

// The softness slider: 0..1 is softness 0.75..1.
class ColorSoftnessSetter : public Behaviour {
  COMPONENT(ColorSoftnessSetter)
  DECLARE_METHODS()

 public:
  Ref<Slider> slider;
  Ref<TuningColorSetter> tcs;

  static float Softness(float sliderValue) { return sliderValue * 0.25f + 0.75f; }
  void UpdateValue();
  void Fields(FieldVisitor& v) override { Field(v, "tcs", tcs); }

 protected:
  void Awake() override { slider = GetComponent<Slider>(); }
};

// The tint slider: transparency = slider / 1.1, so the slider never makes a window opaque.
class WindowTransparencySetter : public Behaviour {
  COMPONENT(WindowTransparencySetter)
  DECLARE_METHODS()

 public:
  Ref<Slider> slider;
  Ref<TuningColorSetter> tcs;

  static float Transparency(float sliderValue) { return sliderValue / 1.1f; }
  void UpdateTransparencyValue();
  void Fields(FieldVisitor& v) override { Field(v, "tcs", tcs); }

 protected:
  void Awake() override { slider = GetComponent<Slider>(); }
};

// One metal finish: its colour, metal amount and price multiplier, previewed when pressed.
class MetallicButton : public Behaviour {
  COMPONENT(MetallicButton)
  DECLARE_METHODS()

 public:
  Ref<TuningColorSetter> tcs;
  Color metallicColor = Color::white;
  float metallic = 1;
  int priceMultiplier = 1;
  Ref<MainGarageManager> mgm;

  void OnClick();
  void Fields(FieldVisitor& v) override;
};

// A touch on a picker control shows the install button and the price. On the hue strip or the
// square it also lets the thumb follow the drag while pressed; on a slider it clears the mark that
// the shown finish is the car's own.
class ColorPickerButton : public Behaviour, public WidgetListener {
  COMPONENT(ColorPickerButton)

 public:
  Ref<MainGarageManager> mgm;
  Ref<GameObject> draggable;  // the hue strip or square whose thumb it frees

  void OnPress(bool pressed) override;
  void Fields(FieldVisitor& v) override {
    Field(v, "mgm", mgm);
    Field(v, "draggable", draggable);
  }
};

class SoftnessSliderButton : public Behaviour, public WidgetListener {
  COMPONENT(SoftnessSliderButton)

 public:
  Ref<MainGarageManager> mgm;

  void OnPress(bool pressed) override;
  void Fields(FieldVisitor& v) override { Field(v, "mgm", mgm); }
};

class TransparencySliderButton : public SoftnessSliderButton {
  COMPONENT(TransparencySliderButton)
};

}  // namespace game
