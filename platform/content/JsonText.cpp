/*
 * Parses content text and turns a failure's byte offset into a line and column, both counted from
 * 1, for the message.
 */
#include "platform/content/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/app/JsonTree.h"

namespace platform::content {

std::optional<ContentError> ParseJsonText(std::string_view text, std::string_view file,
                                          nlohmann::json& out) {
  const std::optional<JsonTreeError> error = ParseJsonTree(text, out);
  if (!error) return std::nullopt;
  // An offset past the end is clamped, so the reported position is at most just after the last
  // byte.
  const std::size_t at = std::min(error->byte, text.size());
  const std::string_view before = text.substr(0, at);
  const std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  const std::string where =
      " at line " + std::to_string(line) + ", column " + std::to_string(column);
  const std::string what = error->problem == JsonTreeProblem::TooDeep
                               ? "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels"
                           : error->problem == JsonTreeProblem::NumberOutOfRange
                               ? "a number out of range"
                               : "malformed JSON";
  return ContentError{std::string(file), "", "", what + where};
}

}  // namespace platform::content
