#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace platform {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", hex digits in either case; alpha defaults to full.
// Each channel becomes its byte value / 255. On failure `out` is left as it was.
bool TryParseHtmlColor(std::string_view text, Color& out);

// Upper-case hex without "#": "RRGGBB" / "RRGGBBAA". Channels are scaled by 255, rounded halves to
// even and clamped to 0..255.
std::string ColorToHtmlRGB(Color c);
std::string ColorToHtmlRGBA(Color c);

}  // namespace platform
