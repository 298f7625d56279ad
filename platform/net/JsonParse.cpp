/*
 * Parses text into a tree that the returned root shares ownership of; on an error only the message
 * is returned and the root stays missing.
 */
#include <string>

#include "platform/app/JsonTree.h"
#include "platform/net/JsonAccess.h"

namespace platform::Json {

JsonDocument Parse(std::string_view text, int maxDepth) {
  JsonDocument doc;
  auto root = std::make_shared<nlohmann::json>();
  if (std::optional<JsonTreeError> error = ParseJsonTree(text, *root, maxDepth)) {
    doc.error = error->message;
    return doc;
  }
  doc.root = JsonAccess::Wrap(std::move(root));
  return doc;
}

}  // namespace platform::Json
