#pragma once
// The named parameters of a tween request ("time", "easetype", "oncomplete", ...): a small map
// from a case-insensitive key to a value. Tween::Args("time", 1, "easetype", "easeInOutCubic")
// builds one in a line.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"

namespace platform {

using TweenCallback = std::function<void()>;
using TweenValueCallback = std::function<void(float)>;
using TweenValue = std::variant<bool, int, float, std::string, Vector3, Ref<GameObject>,
                                TweenCallback, TweenValueCallback>;

class TweenParams {
 public:
  TweenParams& Set(std::string_view key, TweenValue value);
  TweenParams& Set(std::string_view key, bool value) { return Set(key, TweenValue(value)); }
  TweenParams& Set(std::string_view key, int value) { return Set(key, TweenValue(value)); }
  TweenParams& Set(std::string_view key, double value) {
    return Set(key, TweenValue(float(value)));
  }
  TweenParams& Set(std::string_view key, const char* value) {
    return Set(key, TweenValue(std::string(value)));
  }
  TweenParams& Set(std::string_view key, GameObject& object) {
    return Set(key, TweenValue(object.self()));
  }

  const TweenValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Typed reads: nullopt when the key is missing or holds another kind (an int reads as a float).
  std::optional<float> Float(std::string_view key) const;
  std::optional<bool> Bool(std::string_view key) const;
  std::optional<std::string> String(std::string_view key) const;
  std::optional<Vector3> Vector(std::string_view key) const;
  Ref<GameObject> Object(std::string_view key) const;
  // A value handed to a named method: bool, int, float, text or an object's id.
  MessageArg Argument(std::string_view key) const;

 private:
  std::vector<std::pair<std::string, TweenValue>> entries_;  // keys in lower case
};

namespace Tween {

inline void AddArgs(TweenParams&) {}
template <class V, class... Rest>
void AddArgs(TweenParams& params, std::string_view key, V&& value, Rest&&... rest) {
  params.Set(key, std::forward<V>(value));
  AddArgs(params, std::forward<Rest>(rest)...);
}

// Args("x", 2, "time", 0.5, ...): alternating keys and values.
template <class... A>
TweenParams Args(A&&... pairs) {
  static_assert(sizeof...(A) % 2 == 0, "Args takes key, value pairs");
  TweenParams params;
  AddArgs(params, std::forward<A>(pairs)...);
  return params;
}

}  // namespace Tween
}  // namespace platform
