#include "platform/content/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform::content {

std::optional<ContentError> ParseJsonText(std::string_view text, std::string_view file,
                                          nlohmann::json& out) {
  // The parser reports errors by exception; it stays inside this function.
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return std::nullopt;
  } catch (const nlohmann::json::parse_error& e) {
    out = nullptr;
    std::size_t at = std::min<std::size_t>(e.byte ? e.byte - 1 : 0, text.size());
    std::string_view before = text.substr(0, at);
    std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    std::size_t lineStart = before.rfind('\n');
    std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return ContentError{
        std::string(file), "", "",
        "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column)};
  } catch (const nlohmann::json::exception&) {
    out = nullptr;
    return ContentError{std::string(file), "", "", "malformed JSON"};
  }
}

}  // namespace platform::content
