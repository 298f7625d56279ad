#pragma once
// A material: a shader name and a bag of named properties (floats, colours, vectors, textures).
// The main colour is "_Color" and the main texture "_MainTex"; "_OverlayMainTex", tinted by
// "_OverlayColor", is a picture over the paint (a vinyl), blended by its alpha in the mesh's UVs.
// A renderer's own copy of a shared material is named "<name> (Instance)" (see
// Renderer::material()).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Ref.h"

namespace platform {

class FieldVisitor;

struct TextureSlot {
  Ref<Texture> texture;
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
};

class Material final : public Asset {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kOverlayTexture = "_OverlayMainTex";
  static constexpr std::string_view kOverlayColor = "_OverlayColor";
  static constexpr std::string_view kInstanceSuffix = " (Instance)";

  // A "Standard" material.
  Material();
  // A material of `shader`, with its default properties; a null shader gives an empty bag.
  explicit Material(const Ref<Shader>& shader);
  // A copy: same name, shader and properties, a new object that no resource path names.
  Material(const Material& other);
  Material& operator=(const Material& other) = default;

  Ref<Shader> shader() const { return shader_; }
  // Keeps every property already set and adds the new shader's defaults that are missing.
  void set_shader(const Ref<Shader>& shader);
  // The shader's name, kept even when content named a shader that is not known here.
  const std::string& shaderName() const { return shaderName_; }
  void set_shaderName(std::string name) { shaderName_ = std::move(name); }

  // True when any property of that name is set, of any type.
  bool HasProperty(std::string_view name) const;

  // Missing properties read as 0, clear colour, zero vector and null texture.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, const Ref<Texture>& texture);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  Color color() const { return GetColor(kMainColor); }
  void set_color(Color c) { SetColor(kMainColor, c); }
  Ref<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void set_mainTexture(const Ref<Texture>& t) { SetTexture(kMainTexture, t); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void set_mainTextureOffset(Vector2 o) { SetTextureOffset(kMainTexture, o); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void set_mainTextureScale(Vector2 s) { SetTextureScale(kMainTexture, s); }

  // Shown from behind too (a sign, a flag, glass seen from inside); other surfaces show only
  // the side their triangles wind clockwise towards, and the renderer drops their back faces.
  bool doubleSided() const { return doubleSided_; }
  void set_doubleSided(bool on) { doubleSided_ = on; }

  void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

  // Copies every property and keyword of `other`, and its sides (the shader stays).
  void CopyPropertiesFromMaterial(const Material& other);

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

  // Visits the texture references (the resource loader keeps used textures loaded through it).
  void VisitTextureRefs(FieldVisitor& v);

 private:
  friend class Renderer;
  void AddDefaults(const Shader& shader);

  bool rendererCopy_ = false;  // owned by the renderer that made it; copies start false

  Ref<Shader> shader_;
  std::string shaderName_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  bool doubleSided_ = false;
};

}  // namespace platform
