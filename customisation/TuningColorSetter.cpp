#include "customisation/TuningColorSetter.h"

#include <cmath>

#include "core/TheManager.h"

namespace game {

DEFINE_METHODS(TuningColorSetter, Behaviour, {"SetHue", Method(&TuningColorSetter::SetHue)},
               {"SetSaturationBrightness", Method(&TuningColorSetter::SetSaturationBrightness)},
               {"ApplyColor", Method(&TuningColorSetter::ApplyColor)})
DEFINE_METHODS(ColorHuePicker, Behaviour, {"SetColor", Method(&ColorHuePicker::SetColor)},
               {"MyOnDrag", Method(&ColorHuePicker::MyOnDrag)})
DEFINE_METHODS(ColorSoftnessSetter, Behaviour,
               {"UpdateValue", Method(&ColorSoftnessSetter::UpdateValue)})

namespace {
constexpr auto kQuiet = GameObject::SendOptions::DontRequireReceiver;

void Paint(const Ref<Material>& m, Color c) {
  if (m) m->set_color(c);
}
void Finish(const Ref<Material>& m, float softness, float metallic) {
  if (!m) return;
  m->SetFloat("_Glossiness", softness * TheManager::softnessMultiplier);
  m->SetFloat("_ReflectionGlossiness", softness);
  m->SetFloat("_Metallic", metallic);
}
}  // namespace

Color TuningColorSetter::Rgba(HsbColor hsb) {
  hsb.h -= std::floor(hsb.h);
  return hsb.ToColor();
}

// The picker's parts are this object's children; the setter may sit on their parent too.
void TuningColorSetter::SetThumpPositions() {
  color = HsbColor::FromColor(colorToSet);
  gameObject().BroadcastMessage("SetColor", color, kQuiet);
}

void TuningColorSetter::ApplyColor() {
  const Ref<Material> body[] = {TheManager::carMainMaterial, TheManager::hoodMat,
                                TheManager::roofMat, TheManager::spoilerMat};
  if (paintingType == "fullBody" || paintingType == "metallicFull") {
    const Color c = paintingType == "fullBody" ? PickerColor() : colorToSet;
    for (const Ref<Material>& m : body) {
      Paint(m, c);
      Finish(m, softness, metallic);
    }
  } else if (paintingType == "singlePart" || paintingType == "metallicSingle") {
    Paint(materialToSet, paintingType == "singlePart" ? PickerColor() : colorToSet);
    Finish(materialToSet, softness, metallic);
  } else if (paintingType == "windows") {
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
  gameObject().BroadcastMessage("OnColorChange", color, kQuiet);
}

void TuningColorSetter::SetHue(float hue) {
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
  GameObject* picker = gameObject().parent() ? gameObject().parent() : &gameObject();
  picker->BroadcastMessage("SetHue", point.x, kQuiet);
}

void ColorSoftnessSetter::UpdateValue() {
  if (slider && tcs) tcs->softness = Softness(slider->value());
}

}  // namespace game
