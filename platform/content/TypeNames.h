#pragma once
// Readable C++ type names for messages ("platform::WheelCollider" → "WheelCollider").
#include <string>

namespace platform {

std::string ReadableTypeName(const char* mangled);

}  // namespace platform
