/*
 * Holds a light's settings as plain public values with defaults and passes them by name to a
 * FieldVisitor. No value is checked or clamped here.
 */
#pragma once
// A light: its kind, colour, strength, reach and shadows. The null backend only keeps the values.
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
  COMPONENT(Light)

 public:
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;

  // The strings are the keys a visitor sees, so renaming a member leaves them alone, while
  // changing a string changes what the visitor is given.
  void Fields(FieldVisitor& v) override {
    Field(v, "type", type);
    Field(v, "color", color);
    Field(v, "intensity", intensity);
    Field(v, "range", range);
    Field(v, "spotAngle", spotAngle);
    Field(v, "shadows", shadows);
    Field(v, "shadowStrength", shadowStrength);
  }
};

}  // namespace platform

// An enumerator added to either enum needs its own pair here to have a name.
ENUM_NAMES(platform::LightType, {platform::LightType::Directional, "Directional"},
           {platform::LightType::Point, "Point"}, {platform::LightType::Spot, "Spot"})
ENUM_NAMES(platform::LightShadows, {platform::LightShadows::None, "None"},
           {platform::LightShadows::Hard, "Hard"}, {platform::LightShadows::Soft, "Soft"})
