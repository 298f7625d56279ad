/*
 * Gives a canvas its camera, works out which part of a texture an image shows, and finds the
 * scene's event system.
 */
#include "platform/ui/ScreenKit.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {

void Canvas::Awake() {
  if (!GetComponent<WidgetCamera>()) gameObject().AddComponent<WidgetCamera>();
  UIRoot::Awake();
}

Rect Image::spriteRect() const {
  // Both sides must be positive: a size of 64 by 0 falls through to the whole texture, and without
  // a texture the result is an empty rectangle.
  if (spriteRectSize.x > 0 && spriteRectSize.y > 0)
    return {spriteRectPosition.x, spriteRectPosition.y, spriteRectSize.x, spriteRectSize.y};
  Texture* t = texture.get();
  return t ? Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())} : Rect{};
}

void Image::Fields(FieldVisitor& v) {
  Sprite::Fields(v);
  Field(v, "texture", texture);
  Field(v, "spriteRectPosition", spriteRectPosition);
  Field(v, "spriteRectSize", spriteRectSize);
}

Ref<EventSystem> EventSystem::current() { return FindObjectOfType<EventSystem>(); }

}  // namespace platform
