/*
 * Keeps a process-wide table from shader name to Shader object, filled with the built-in entries
 * on first use. Find, Exists, Register and Names all work on that table. Entries are added or
 * updated but not removed, so a Ref handed out stays valid.
 */
#include "platform/render/Shader.h"

#include <memory>

#include "platform/app/Log.h"

namespace platform {
namespace {

using Table = std::map<std::string, std::unique_ptr<Shader>, std::less<>>;

ShaderDefaults Lit() {
  return {
      {{"_Glossiness", 0.5f}, {"_Metallic", 0.0f}}, {{"_Color", Color::white}}, {}, {"_MainTex"}};
}
ShaderDefaults Diffuse() { return {{}, {{"_Color", Color::white}}, {}, {"_MainTex"}}; }

// Builds the starting table. Each ShaderDefaults lists floats, colours, vectors and texture names
// in that order, so an empty pair of braces skips a group.
Table BuiltIns() {
  Table t;
  auto add = [&](std::string name, ShaderDefaults d) {
    // The name is copied into the shader first, because the next line moves it into the key.
    auto shader = std::make_unique<Shader>(name, std::move(d));
    t.emplace(std::move(name), std::move(shader));
  };
  add("Standard", Lit());
  ShaderDefaults paint = Lit();
  // Map insert leaves existing keys alone, so these add to the Lit values; using a name already in
  // Lit would change nothing.
  paint.floats.insert({{"_ReflectionGlossiness", 0.5f}, {"_Intensity", 1.0f}});
  paint.colors.insert({"_OverlayColor", Color::white});
  paint.colors.insert({"_EmissionColor", Color::black});
  paint.textures.push_back("_OverlayMainTex");
  add("Car/Paint", paint);
  add("Unlit/Color", {{}, {{"_Color", Color::white}}, {}, {}});
  add("Unlit/Texture", {{}, {}, {}, {"_MainTex"}});
  add("Unlit/Transparent", {{}, {{"_Color", Color::white}}, {}, {"_MainTex"}});
  add("Mobile/Diffuse", Diffuse());
  add("Mobile/DiffuseCustom", Diffuse());
  add("Legacy Shaders/Diffuse", Diffuse());
  ShaderDefaults illum = Diffuse();
  illum.textures.push_back("_Illum");
  add("Legacy Shaders/Self-Illumin/Diffuse", illum);
  add("Particles/Additive",
      {{}, {{"_TintColor", Color{0.5f, 0.5f, 0.5f, 0.5f}}}, {}, {"_MainTex"}});
  add("Projector/Shadow", {{}, {{"_Color", Color::white}}, {}, {"_ShadowTex"}});
  add("Sprites/Default", {{}, {{"_Color", Color::white}}, {}, {"_MainTex"}});
  add("Skybox/Procedural", {{{"_Exposure", 1.0f}}, {{"_SkyTint", Color::grey}}, {}, {}});
  return t;
}

// Never freed: shaders are referenced until the process ends.
Table& Shaders() {
  static Table* table = new Table(BuiltIns());
  return *table;
}

}  // namespace

Shader::Shader(std::string name, ShaderDefaults defaults) : defaults_(std::move(defaults)) {
  set_name(std::move(name));
}

Ref<Shader> Shader::Find(std::string_view name) {
  // The table's std::less<> comparison lets a string_view be looked up without building a string.
  auto it = Shaders().find(name);
  if (it != Shaders().end()) return Ref<Shader>(it->second.get());
  Log::Error("shader \"" + std::string(name) + "\" not found");
  return {};
}

// Unlike Find, an unknown name logs nothing here.
bool Shader::Exists(std::string_view name) { return Shaders().contains(name); }

Ref<Shader> Shader::Register(std::string name, ShaderDefaults defaults) {
  Table& t = Shaders();
  if (auto it = t.find(name); it != t.end()) {
    // Updates the existing object in place, so Refs obtained earlier see the new defaults through
    // defaults().
    it->second->defaults_ = std::move(defaults);
    return Ref<Shader>(it->second.get());
  }
  auto shader = std::make_unique<Shader>(name, std::move(defaults));
  // Taken before the owning pointer moves into the table; the shader itself stays at the same
  // address.
  Ref<Shader> ref(shader.get());
  t.emplace(std::move(name), std::move(shader));
  return ref;
}

std::vector<std::string> Shader::Names() {
  std::vector<std::string> names;
  // The map is ordered, so names come out sorted: "Car/Paint" before "Standard".
  for (const auto& [name, shader] : Shaders()) names.push_back(name);
  return names;
}

}  // namespace platform
