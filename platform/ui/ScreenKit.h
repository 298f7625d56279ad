#pragma once
// The screen-space widget kit the lap-race template is written against, as a thin layer over
// the toolkit: a Canvas is a root laid out in screen pixels, Text a label, Image a sprite that
// knows its texture and where its picture lies in it, and EventSystem with its input module the
// marker a scene carries when its widgets take input. Buttons, sliders and toggles are the
// toolkit's own (Toggle::isOn and its onChange serve as the value-changed event).
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"

namespace platform {

class Canvas : public UIRoot {
  COMPONENT(Canvas)

 public:
  Canvas() { manualHeight = 0; }
  // Brings its own widget camera when the object has none.
  void Awake() override;
};

class Text : public Label {
  COMPONENT(Text)
};

class Image : public Sprite {
  COMPONENT(Image)

 public:
  Ref<Texture> texture;
  // The picture's rectangle inside the texture, in texture pixels; an empty one is the whole.
  Vector2 spriteRectPosition, spriteRectSize;

  Rect spriteRect() const;
  void Fields(FieldVisitor& v) override;
};

class EventSystem : public Behaviour {
  COMPONENT(EventSystem)

 public:
  // The first one in the live scenes, or null.
  static Ref<EventSystem> current();
};

class StandaloneInputModule : public Behaviour {
  COMPONENT(StandaloneInputModule)

 public:
  bool forceModuleActive = false;
  void Fields(FieldVisitor& v) override { Field(v, "forceModuleActive", forceModuleActive); }
};

}  // namespace platform
