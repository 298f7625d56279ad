#pragma once
// A picture from an atlas. A filled sprite shows only `fillAmount` (0..1) of itself, cut
// horizontally, vertically or as a clock sweep.
#include <string>

#include "platform/text/EnumNames.h"
#include "platform/ui/Widget.h"

namespace platform {

class Texture;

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

  // The picture `spriteName` of the atlas `atlasName`, a folder of pictures under Resources
  // ("UI/Picker" and "Hue": the texture "UI/Picker/Hue"), drawn once across the sprite with
  // clamped edges. Null without an atlas or when the atlas lacks the picture (one log line per
  // name): the sprite then draws as a plate in its colour.
  Ref<Texture> picture() const;

  void Fields(FieldVisitor& v) override;

 private:
  float fillAmount_ = 1;
  mutable Ref<Texture> picture_;
  mutable std::string pictureName_;  // what picture_ was looked up for
  mutable bool pictureFound_ = false;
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
