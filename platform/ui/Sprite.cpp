/*
 * Keeps the fill amount within 0..1 and finds the sprite's picture by atlas and name, remembering
 * the last lookup.
 */
#include "platform/ui/Sprite.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"

namespace platform {

void Sprite::set_fillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

Ref<Texture> Sprite::picture() const {
  if (atlasName.empty()) return {};
  // A failed lookup is remembered too: the same name returns null without loading again. Only a
  // picture that was found and has since gone is reloaded.
  const std::string name = atlasName + "/" + spriteName;
  // Looked up again when the name changes, or when the picture was unloaded since.
  if (name == pictureName_ && (picture_ || !pictureFound_)) return picture_;
  pictureName_ = name;
  picture_ = Resources::Load<Texture>(name);
  pictureFound_ = static_cast<bool>(picture_);
  if (picture_) picture_->wrapMode = TextureWrapMode::Clamp;
  return picture_;
}

void Sprite::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  Field(v, "spriteName", spriteName);
  Field(v, "atlasName", atlasName);
  Field(v, "type", type);
  Field(v, "fillDirection", fillDirection);
  Field(v, "invert", invert);
  Field(v, "fillAmount", fillAmount_);
  // The visitor may have written any number into the field, so it goes through the setter to be
  // clamped.
  set_fillAmount(fillAmount_);
}

}  // namespace platform
