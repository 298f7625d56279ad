#pragma once
// What a player's finger can press: the widget at a path, touched at its centre on screen. A
// script or test that presses by path gets the same answer as the pointer would there; a widget
// that is inactive, under no widget camera, off screen, clipped, covered, disabled or without a
// hit box cannot be reached, and `why` says which (naming the cover).
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace platform::UI {

struct Reach {
  Ref<GameObject> object;
  Vector2 screen;   // the widget's centre in screen pixels
  std::string why;  // empty when a touch there reaches the widget
  bool ok() const { return why.empty(); }
};

Reach ReachWidget(std::string_view path);

}  // namespace platform::UI
