#pragma once
// A widget that shows a whole texture (a map picture, a render target).
#include "platform/render/Texture.h"
#include "platform/ui/Widget.h"

namespace platform {

class TextureWidget : public Widget {
  COMPONENT(TextureWidget)

 public:
  Ref<Texture> mainTexture;

  void Fields(FieldVisitor& v) override {
    Widget::Fields(v);
    Field(v, "mainTexture", mainTexture);
  }
};

}  // namespace platform
