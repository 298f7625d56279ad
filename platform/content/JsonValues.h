#pragma once
// Plain values from JSON, as content writes them. Each reader leaves `out` untouched and says why
// when the value does not fit:
//   bool true/false; int a whole number in range; float any finite number; text a string;
//   Vector2/Vector3 [x, y(, z)]; Quaternion [x, y, z] Euler degrees or [x, y, z, w];
//   Color [r, g, b(, a)] with channels 0..1 or "#RRGGBB(AA)".
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform::content {

// "text", "a number", "true/false", "an object", "an array" or "null", for messages.
std::string_view JsonTypeName(const nlohmann::json& value);

bool ReadValue(const nlohmann::json& j, bool& out, std::string& why);
bool ReadValue(const nlohmann::json& j, int& out, std::string& why);
bool ReadValue(const nlohmann::json& j, float& out, std::string& why);
bool ReadValue(const nlohmann::json& j, std::string& out, std::string& why);
bool ReadValue(const nlohmann::json& j, Vector2& out, std::string& why);
bool ReadValue(const nlohmann::json& j, Vector3& out, std::string& why);
bool ReadValue(const nlohmann::json& j, Quaternion& out, std::string& why);
bool ReadValue(const nlohmann::json& j, Color& out, std::string& why);

}  // namespace platform::content
