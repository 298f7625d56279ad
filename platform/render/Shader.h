#pragma once
// Shaders by name. There is no shader code here: a shader is a name and the properties (with
// their defaults) a new material of it starts with. The known names are a fixed table; content
// and modules may add more with Register.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Ref.h"

namespace platform {

struct ShaderDefaults {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Vector4, std::less<>> vectors;
  std::vector<std::string> textures;
};

class Shader final : public Asset {
 public:
  Shader(std::string name, ShaderDefaults defaults);

  // The shader of that name; null and one log line when no shader has it.
  static Ref<Shader> Find(std::string_view name);
  static bool Exists(std::string_view name);
  // Adds a shader, or replaces the defaults of a known one; returns it.
  static Ref<Shader> Register(std::string name, ShaderDefaults defaults);
  static std::vector<std::string> Names();

  const ShaderDefaults& defaults() const { return defaults_; }

 private:
  ShaderDefaults defaults_;
};

}  // namespace platform
