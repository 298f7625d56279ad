/*
 * Holds a piece of text with its look and placement as plain component data; nothing here draws
 * it. Fields hands every value to a visitor under a fixed name, and the tables after the namespace
 * pair each enumerator with its text.
 */
#pragma once
// Text placed in the world (a name over a car).
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/text/EnumNames.h"

namespace platform {

// A new enumerator needs its own pair in the ENUM_NAMES table below, since that table lists the
// values by hand.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Component {
  COMPONENT(TextMesh)

 public:
  std::string text;
  Color color = Color::white;
  int fontSize = 0;  // 0: the font's own size
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;

  // A visitor sees the quoted names, not the members' own, so a member can be renamed freely while
  // changing a string changes the name that data must use.
  void Fields(FieldVisitor& v) override {
    Field(v, "text", text);
    Field(v, "color", color);
    Field(v, "fontSize", fontSize);
    Field(v, "characterSize", characterSize);
    Field(v, "lineSpacing", lineSpacing);
    Field(v, "anchor", anchor);
    Field(v, "alignment", alignment);
  }
};

}  // namespace platform

ENUM_NAMES(platform::TextAnchor, {platform::TextAnchor::UpperLeft, "UpperLeft"},
           {platform::TextAnchor::UpperCenter, "UpperCenter"},
           {platform::TextAnchor::UpperRight, "UpperRight"},
           {platform::TextAnchor::MiddleLeft, "MiddleLeft"},
           {platform::TextAnchor::MiddleCenter, "MiddleCenter"},
           {platform::TextAnchor::MiddleRight, "MiddleRight"},
           {platform::TextAnchor::LowerLeft, "LowerLeft"},
           {platform::TextAnchor::LowerCenter, "LowerCenter"},
           {platform::TextAnchor::LowerRight, "LowerRight"})
ENUM_NAMES(platform::TextAlignment, {platform::TextAlignment::Left, "Left"},
           {platform::TextAlignment::Center, "Center"}, {platform::TextAlignment::Right, "Right"})
