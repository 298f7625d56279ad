/*
 * Stores a material's values in one map per kind, plus a keyword set and a two-sided flag. Setting
 * a shader fills in the defaults that are missing; setters then write by name, and getters read
 * without inserting. The maps are independent, so one name can hold both a float and a colour.
 */
#include "platform/render/Material.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {
namespace {

template <class Map, class T>
T Get(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

// Builds the key string only when the name is new; std::less<> lets find take the view directly.
template <class Map, class T>
void Set(Map& map, std::string_view name, T value) {
  if (auto it = map.find(name); it != map.end())
    it->second = value;
  else
    map.emplace(std::string(name), value);
}

}  // namespace

Material::Material() : Material(Shader::Find("Standard")) {}

Material::Material(const Ref<Shader>& shader) {
  set_shader(shader);
  if (shader) set_name(shader->name());
}

// rendererCopy_ is not in the list, so it takes its in-class false. A member added to the class
// must be listed here too, or copies start with its default.
Material::Material(const Material& other)
    : Asset(other),
      shader_(other.shader_),
      shaderName_(other.shaderName_),
      floats_(other.floats_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      keywords_(other.keywords_),
      doubleSided_(other.doubleSided_) {
  set_resourcePath({});
}

// A null shader clears only the reference: the name and properties stay as they were.
void Material::set_shader(const Ref<Shader>& shader) {
  shader_ = shader;
  if (!shader) return;
  shaderName_ = shader->name();
  AddDefaults(*shader);
}

void Material::AddDefaults(const Shader& shader) {
  const ShaderDefaults& d = shader.defaults();
  // insert skips keys already present: with "_Glossiness" at 0.8 and a default of 0.5, the
  // material keeps 0.8.
  floats_.insert(d.floats.begin(), d.floats.end());
  colors_.insert(d.colors.begin(), d.colors.end());
  vectors_.insert(d.vectors.begin(), d.vectors.end());
  // Makes a slot without a texture, so HasProperty is true for the name while GetTexture still
  // returns null.
  for (const std::string& t : d.textures) textures_.try_emplace(t);
}

bool Material::HasProperty(std::string_view name) const {
  return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
         textures_.contains(name);
}

float Material::GetFloat(std::string_view name) const { return Get(floats_, name, 0.0f); }
void Material::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
Color Material::GetColor(std::string_view name) const { return Get(colors_, name, Color::clear); }
void Material::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Get(vectors_, name, Vector4{}); }
void Material::SetVector(std::string_view name, Vector4 value) { Set(vectors_, name, value); }

Ref<Texture> Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Ref<Texture>() : it->second.texture;
}
void Material::SetTexture(std::string_view name, const Ref<Texture>& texture) {
  // A missing slot is created with offset (0, 0) and scale (1, 1), so texture, offset and scale
  // can be set in any order.
  textures_[std::string(name)].texture = texture;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  textures_[std::string(name)].offset = offset;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  textures_[std::string(name)].scale = scale;
}

void Material::DisableKeyword(std::string_view keyword) {
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  // Whole maps are replaced, so a property set only on this material is lost, its own shader's
  // defaults included.
  floats_ = other.floats_;
  colors_ = other.colors_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  doubleSided_ = other.doubleSided_;
}

void Material::VisitTextureRefs(FieldVisitor& v) {
  for (auto& [name, slot] : textures_) Field(v, name, slot.texture);
}

}  // namespace platform
