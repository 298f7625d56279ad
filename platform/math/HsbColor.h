#pragma once
// A colour as hue, saturation, brightness and alpha, each 0..1 (hue is a fraction of 360 degrees),
// the model of the colour-picker widgets.
#include "platform/math/Color.h"

namespace platform {

struct HsbColor {
  float h = 0, s = 0, b = 0, a = 1;

  // Six 60-degree sectors; saturation 0 gives grey whatever the hue; a hue of 1 or more falls in
  // no sector and gives black with the alpha kept.
  Color ToColor() const;
  static HsbColor FromColor(const Color& c);

  friend bool operator==(const HsbColor&, const HsbColor&) = default;
};

}  // namespace platform
