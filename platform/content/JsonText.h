#pragma once
// Parses the text of a content file; a syntax error says where (line and column).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "platform/content/ContentError.h"

namespace platform::content {

// Fills `out`; on a syntax error returns it (not logged) and leaves `out` null.
std::optional<ContentError> ParseJsonText(std::string_view text, std::string_view file,
                                          nlohmann::json& out);

}  // namespace platform::content
