"""The paint picker's pictures, in the atlas folder the picker's sprites name (ATLAS):

- "Hue": the hue strip, every hue at full saturation and brightness from left (0) to right (1).
- "Solid": plain white; the saturation/brightness square wears it tinted with the hue chosen on
  the strip, so the square shows that hue.
- "SaturationValue": laid over the tinted square, it turns the hue under it into the colour the
  square's point gives (saturation across, brightness up): white at the upper left, the hue at
  the upper right, black along the bottom.

Over a hue H, a pixel of colour c and alpha a shows c * a + H * (1 - a). The colour of saturation
s and brightness v is v * ((1 - s) * white + s * H), so a = 1 - s * v and c = v * (1 - s) / a.
"""
import colorsys
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import png  # noqa: E402  (tools/art's writer: the same pixels give the same bytes)

ATLAS = "UI/Picker"


def hue_strip(width=256, height=4):
    def shade(x, y):
        r, g, b = colorsys.hsv_to_rgb(x / (width - 1) * (1 - 1e-6), 1, 1)
        return (r * 255, g * 255, b * 255)
    return png.image(width, height, shade)


def solid(size=4):
    return png.image(size, size, lambda x, y: (255, 255, 255))


def saturation_value(size=128):
    def shade(x, y):
        s, v = x / (size - 1), 1 - y / (size - 1)  # rows run from the top
        a = 1 - s * v
        c = v * (1 - s) / a if a > 1e-6 else 0
        return (c * 255, c * 255, c * 255, a * 255)
    return png.image(size, size, shade, alpha=True)


def pictures():
    """{resource path: PNG bytes}."""
    return {ATLAS + "/Hue": hue_strip(), ATLAS + "/Solid": solid(),
            ATLAS + "/SaturationValue": saturation_value()}
