#pragma once
// A text widget.
#include <string>

#include "platform/ui/Widget.h"

namespace platform {

class Label : public Widget {
  COMPONENT(Label)

 public:
  std::string text;
  int fontSize = 20;
  bool wrap = false;  // breaks the text into lines at the rect's width (one line otherwise)

  void Fields(FieldVisitor& v) override {
    Widget::Fields(v);
    Field(v, "text", text);
    Field(v, "fontSize", fontSize);
    Field(v, "wrap", wrap);
  }
};

}  // namespace platform
