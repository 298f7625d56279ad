/*
 * Keeps one picker colour and repaints the car's materials when it changes. A drag on the hue
 * strip is broadcast from the parent object as SetHue, which stores the hue and calls ApplyColor,
 * where paintingType decides what is painted. SetThumpPositions goes the other way: it loads the
 * colour from colorToSet and tells the widgets, so colorToSet has to be set first. The softness
 * and tint sliders only store their value in the setter, and it reaches a material at the next
 * ApplyColor.
 */
#include "customisation/TuningColorSetter.h"

#include <cmath>

#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/SliderPercentage.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ColorPicker.h"

namespace game {

// The strings are the names under which messages arrive, so they must match those used in the send
// and broadcast calls.
DEFINE_METHODS(TuningColorSetter, Behaviour, {"SetHue", Method(&TuningColorSetter::SetHue)},
               {"SetSaturationBrightness", Method(&TuningColorSetter::SetSaturationBrightness)},
               {"ApplyColor", Method(&TuningColorSetter::ApplyColor)})
DEFINE_METHODS(ColorHuePicker, Behaviour, {"SetColor", Method(&ColorHuePicker::SetColor)},
               {"MyOnDrag", Method(&ColorHuePicker::MyOnDrag)})
DEFINE_METHODS(ColorSoftnessSetter, Behaviour,
               {"UpdateValue", Method(&ColorSoftnessSetter::UpdateValue)})
DEFINE_METHODS(WindowTransparencySetter, Behaviour,
               {"UpdateTransparencyValue",
                Method(&WindowTransparencySetter::UpdateTransparencyValue)})
DEFINE_METHODS(MetallicButton, Behaviour, {"OnClick", Method(&MetallicButton::OnClick)})

namespace {
// Children without a handler for a message are normal here, so a missing receiver is not reported.
constexpr auto kQuiet = GameObject::SendOptions::DontRequireReceiver;

void Paint(const Ref<Material>& m, Color c) {
  if (m) m->set_color(c);
}
// Only _Glossiness is scaled by softnessMultiplier; _ReflectionGlossiness takes the softness as it
// is.
void Finish(const Ref<Material>& m, float softness, float metallic) {
  if (!m) return;
  m->SetFloat("_Glossiness", softness * TheManager::softnessMultiplier);
  m->SetFloat("_ReflectionGlossiness", softness);
  m->SetFloat("_Metallic", metallic);
}
}  // namespace

Color TuningColorSetter::Rgba(HsbColor hsb) {
  // Keeps the fractional part, so the hue lands in 0 up to but not including 1: 1.0 becomes 0,
  // 1.25 becomes 0.25 and -0.25 becomes 0.75.
  hsb.h -= std::floor(hsb.h);
  return hsb.ToColor();
}

// The picker's parts are this object's children; the setter may sit on their parent too.
void TuningColorSetter::SetThumpPositions() {
  color = HsbColor::FromColor(colorToSet);
  gameObject().BroadcastMessage("SetColor", color, kQuiet);
}

void TuningColorSetter::ApplyColor() {
  // The order matters: the vinyl branch takes the first three by index and so leaves out the
  // spoiler, while the full-body branch walks all four.
  const Ref<Material> body[] = {TheManager::carMainMaterial, TheManager::hoodMat,
                                TheManager::roofMat, TheManager::spoilerMat};
  if (paintingType == "fullBody" || paintingType == "metallicFull") {
    // A metal finish paints colorToSet directly, because MetallicButton writes its colour there
    // and does not reload the picker colour.
    const Color c = paintingType == "fullBody" ? PickerColor() : colorToSet;
    for (const Ref<Material>& m : body) {
      Paint(m, c);
      Finish(m, softness, metallic);
    }
  } else if (paintingType == "singlePart" || paintingType == "metallicSingle") {
    Paint(materialToSet, paintingType == "singlePart" ? PickerColor() : colorToSet);
    Finish(materialToSet, softness, metallic);
  } else if (paintingType == "windows") {
    // The alpha goes into the picker colour before PickerColor is called, since that is where the
    // painted colour gets it from. FromColor has replaced the alpha whenever the thumbs were
    // reset, so it is written again at each preview.
    color.a = transparency;
    Paint(TheManager::windowMat, PickerColor());
    Paint(TheManager::sideBackWindowMat, PickerColor());
  } else if (paintingType == "vinyl") {
    color.a = transparency;
    for (const Ref<Material>& m : {body[0], body[1], body[2]})
      if (m) m->SetColor("_OverlayColor", PickerColor());
  } else if (paintingType == "carLed") {
    Paint(materialToSet, PickerColor());
  }
  // Sent last so that listeners receive the colour with the alpha set above; it goes out even when
  // paintingType matches no branch.
  gameObject().BroadcastMessage("OnColorChange", color, kQuiet);
}

void TuningColorSetter::SetHue(float hue) {
  // Stored as it comes, without wrapping; Rgba wraps its own copy when the colour is painted.
  color.h = hue;
  ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(Vector2 sb) {
  color.s = sb.x;
  color.b = sb.y;
  ApplyColor();
}

void TuningColorSetter::Fields(FieldVisitor& v) {
  Field(v, "colorToSet", colorToSet);
  Field(v, "paintingType", paintingType);
  Field(v, "transparency", transparency);
  Field(v, "softness", softness);
  Field(v, "metallic", metallic);
}

void ColorHuePicker::SetColor(HsbColor c) {
  gameObject().SendMessage("SetDragPoint", Vector3(c.h, 0, 0), kQuiet);
}

void ColorHuePicker::MyOnDrag(Vector3 point) {
  // Starts at the parent, so that a setter beside the strip or on the parent itself is reached; a
  // strip without a parent broadcasts from its own object.
  GameObject* picker = gameObject().parent() ? gameObject().parent() : &gameObject();
  picker->BroadcastMessage("SetHue", point.x, kQuiet);
}

void ColorSoftnessSetter::UpdateValue() {
  // The middle of the slider, 0.5, gives 0.875.
  if (slider && tcs) tcs->softness = Softness(slider->value());
}

void WindowTransparencySetter::UpdateTransparencyValue() {
  // The full slider, 1, gives about 0.91.
  if (slider && tcs) tcs->transparency = Transparency(slider->value());
}

void MetallicButton::OnClick() {
  // The preview needs only the setter and the rest only the manager, so either works without the
  // other. Colour and metal amount must be in place before ApplyColor reads them; paintingType is
  // left as the open menu set it.
  if (tcs) {
    tcs->colorToSet = metallicColor;
    tcs->metallic = metallic;
    tcs->ApplyColor();
  }
  MainGarageManager* garage = mgm.get();
  if (!garage) return;
  if (garage->softnessSlider) SetActive(garage->softnessSlider->gameObject().self(), true);
  if (garage->softnessPercentage) garage->softnessPercentage->UpdateLabel();
  if (garage->installButton) SetActive(garage->installButton->gameObject().self(), true);
  SetActive(garage->paintedSprite, false);
  // The multiplier is applied before paintPrice: with a metal price of 1000 and a multiplier of 3,
  // paintPrice receives 3000.
  garage->currentCustomizationPrice =
      TheManager::paintPrice(static_cast<float>(priceMultiplier * garage->currentMetalPrice));
  if (garage->customizationCostLabel)
    garage->customizationCostLabel->text = Format(garage->currentCustomizationPrice, "n0");
  SetActive(garage->customizationCostParent, true);
}

void MetallicButton::Fields(FieldVisitor& v) {
  Field(v, "tcs", tcs);
  Field(v, "metallicColor", metallicColor);
  Field(v, "metallic", metallic);
  Field(v, "priceMultiplier", priceMultiplier);
  Field(v, "mgm", mgm);
}

namespace {
void ShowInstallAndPrice(MainGarageManager& garage) {
  if (garage.installButton) SetActive(garage.installButton->gameObject().self(), true);
  SetActive(garage.customizationCostParent, true);
}
}  // namespace

void ColorPickerButton::OnPress(bool pressed) {
  if (draggable) {
    // The object normally carries one of the two controls, so both are looked up and the one found
    // follows the press; release passes false and stops the thumb.
    if (auto strip = draggable->GetComponent<HueStrip>()) strip->draggable = pressed;
    if (auto square = draggable->GetComponent<SaturationBrightnessSquare>())
      square->draggable = pressed;
  }
  if (pressed && mgm) ShowInstallAndPrice(*mgm);
}

// The argument is ignored, so press and release do the same, and repeating it changes nothing
// further.
void SoftnessSliderButton::OnPress(bool) {
  if (!mgm) return;
  SetActive(mgm->paintedSprite, false);
  ShowInstallAndPrice(*mgm);
}

}  // namespace game
