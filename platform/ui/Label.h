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

  void Fields(FieldVisitor& v) override {
    Widget::Fields(v);
    Field(v, "text", text);
    Field(v, "fontSize", fontSize);
  }
};

}  // namespace platform
