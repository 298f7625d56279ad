#pragma once
// The optional argument of a message or a handler bound in content.
#include <string>
#include <variant>

#include "platform/math/Color.h"
#include "platform/math/HsbColor.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"

namespace platform {

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, ObjectId, Vector2,
                                Vector3, Color, HsbColor>;

}  // namespace platform
