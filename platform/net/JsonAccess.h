#pragma once
// Inside the net library only: wraps and unwraps the nlohmann tree behind JsonValue.
#include <nlohmann/json.hpp>

#include "platform/net/Json.h"

namespace platform {

struct JsonAccess {
  static JsonValue Wrap(std::shared_ptr<const nlohmann::json> root) {
    const nlohmann::json* node = root.get();
    return JsonValue(std::move(root), node);
  }
  static const nlohmann::json* Node(const JsonValue& v) { return v.node_; }
};

// Text of a tree with bad UTF-8 replaced instead of thrown.
inline std::string DumpJson(const nlohmann::json& j, bool pretty) {
  return j.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
