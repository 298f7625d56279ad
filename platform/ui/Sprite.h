#pragma once
// A picture from an atlas. A filled sprite shows only `fillAmount` (0..1) of itself, cut
// horizontally, vertically or as a clock sweep.
#include <string>

#include "platform/text/EnumNames.h"
#include "platform/ui/Widget.h"

namespace platform {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
  COMPONENT(Sprite)

 public:
  std::string spriteName;
  std::string atlasName;
  SpriteType type = SpriteType::Simple;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;  // fill from the other side

  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);

  void Fields(FieldVisitor& v) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform

ENUM_NAMES(platform::SpriteType, {platform::SpriteType::Simple, "Simple"},
           {platform::SpriteType::Sliced, "Sliced"}, {platform::SpriteType::Tiled, "Tiled"},
           {platform::SpriteType::Filled, "Filled"})
ENUM_NAMES(platform::FillDirection, {platform::FillDirection::Horizontal, "Horizontal"},
           {platform::FillDirection::Vertical, "Vertical"},
           {platform::FillDirection::Radial90, "Radial90"},
           {platform::FillDirection::Radial180, "Radial180"},
           {platform::FillDirection::Radial360, "Radial360"})
