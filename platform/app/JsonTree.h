#pragma once
// The one way outside JSON text becomes a tree: nesting deeper than a limit and numbers that do
// not fit a double are refused, nothing throws, and the message quotes at most a short prefix of
// the text it read. Every reader of files and scripts goes through it, so no later walk, copy or
// dump of the tree can run out of stack.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nesting beyond this is refused.
inline constexpr int kJsonMaxDepth = 128;

enum class JsonTreeProblem { Syntax, TooDeep, NumberOutOfRange };

struct JsonTreeError {
  JsonTreeProblem problem = JsonTreeProblem::Syntax;
  std::string message;   // the parser's message, "JSON nested deeper than 128 levels", ...
  std::size_t byte = 0;  // offset of the problem in the text (0-based)
};

// Fills `out`; on an error returns it and leaves `out` null.
std::optional<JsonTreeError> ParseJsonTree(std::string_view text, nlohmann::json& out,
                                           int maxDepth = kJsonMaxDepth);

// A value of a parsed tree for a message: its JSON text cut to a short prefix (bad UTF-8
// replaced, never thrown).
std::string ShortJson(const nlohmann::json& value);

}  // namespace platform
