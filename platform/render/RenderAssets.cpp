/*
 * Loads materials, textures, render textures and meshes from content files. Each loader reads the
 * fields into a plain record whose initial values are the defaults, checks them, and only then
 * builds the asset. A failure returns a null asset with the name of the field at fault and a
 * message, so content errors point at their place.
 */
#include "platform/render/RenderAssets.h"

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// Members of a JSON object named by the content ("_Color", "_Glossiness"), read through the
// content reader as if they were fields, so values and errors follow the content rules.
template <class T>
struct NamedValues {
  // Runs parallel to values: the value at an index belongs to the name at the same index.
  std::vector<std::string> names;
  std::vector<T> values;

  NamedValues(const nlohmann::json& doc, const char* member) {
    auto it = doc.find(member);
    // A missing member leaves both lists empty, so the material gets no values of that kind.
    if (it == doc.end() || !it->is_object()) return;
    for (const auto& [name, value] : it->items()) names.push_back(name);
    // Gives each name a slot before Fields reads into it by index.
    values.resize(names.size());
  }
  void Fields(FieldVisitor& v) {
    for (std::size_t i = 0; i < names.size(); ++i) Field(v, names[i], values[i]);
  }
};

AssetLoad Failed(const content::FieldError& e) { return {nullptr, e.field, e.message}; }

template <class Record>
std::optional<content::FieldError> Read(const AssetSource& src, Record& record) {
  // Works for any record with a Fields method; an empty result means the read succeeded.
  return src.ReadFields([&](FieldVisitor& v) { record.Fields(v); });
}

struct TextureRecord {
  // With no fields given, the texture is 2 x 2 and white.
  int width = 2, height = 2;
  Color color = Color::white;
  std::vector<Color> pixels;  // none (every pixel `color`), or one per pixel from the lower left
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;
  void Fields(FieldVisitor& v) {
    Field(v, "width", width);
    Field(v, "height", height);
    Field(v, "color", color);
    Field(v, "pixels", pixels);
    Field(v, "wrapMode", wrapMode);
    Field(v, "filterMode", filterMode);
  }
};

struct RenderTextureRecord {
  int width = 256, height = 256, depth = 24;
  void Fields(FieldVisitor& v) {
    Field(v, "width", width);
    Field(v, "height", height);
    Field(v, "depth", depth);
  }
};

struct MeshRecord {
  std::string primitive;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  void Fields(FieldVisitor& v) {
    Field(v, "primitive", primitive);
    Field(v, "vertices", vertices);
    Field(v, "uv", uv);
    Field(v, "triangles", triangles);
  }
};

// Both ends are allowed. The texture loaders call this before they construct anything, so a bad
// size is never used for an allocation.
bool SideFits(int side) { return side >= 1 && side <= Texture::kMaxSide; }
const std::string kSideError = "must be 1 to " + std::to_string(Texture::kMaxSide);

}  // namespace

AssetLoad LoadMaterialAsset(const AssetSource& src) {
  // Needed first, because the NamedValues constructors below dereference the document.
  if (!src.json) return {nullptr, "", "expected a JSON file"};
  std::string shader = "Standard";
  // The names come straight from the document, since they are chosen by the content and not known
  // in advance; the values are filled in by ReadFields below.
  NamedValues<float> floats(*src.json, "floats");
  NamedValues<Color> colors(*src.json, "colors");
  NamedValues<Ref<Texture>> textures(*src.json, "textures");
  std::vector<std::string> keywords;
  bool doubleSided = false;
  auto e = src.ReadFields([&](FieldVisitor& v) {
    Field(v, "shader", shader);
    Field(v, "floats", floats);
    Field(v, "colors", colors);
    Field(v, "textures", textures);
    Field(v, "keywords", keywords);
    Field(v, "doubleSided", doubleSided);
  });
  if (e) return Failed(*e);
  // Checked before Find, so that an unknown name is reported against the "shader" field.
  if (!Shader::Exists(shader)) return {nullptr, "shader", "unknown shader \"" + shader + "\""};

  auto material = std::make_unique<Material>(Shader::Find(shader));
  // Applied only after the whole file has been read and checked, so a failed load never leaves a
  // half-filled material.
  for (std::size_t i = 0; i < floats.names.size(); ++i)
    material->SetFloat(floats.names[i], floats.values[i]);
  for (std::size_t i = 0; i < colors.names.size(); ++i)
    material->SetColor(colors.names[i], colors.values[i]);
  for (std::size_t i = 0; i < textures.names.size(); ++i)
    material->SetTexture(textures.names[i], textures.values[i]);
  for (const std::string& k : keywords) material->EnableKeyword(k);
  material->set_doubleSided(doubleSided);
  return {std::move(material), "", ""};
}

AssetLoad LoadTextureAsset(const AssetSource& src) {
  TextureRecord r;
  if (auto e = Read(src, r)) return Failed(*e);
  if (!SideFits(r.width)) return {nullptr, "width", kSideError};
  if (!SideFits(r.height)) return {nullptr, "height", kSideError};
  // Filled with the single colour first, which is the final look when no pixels are listed.
  auto texture = std::make_unique<Texture2D>(r.width, r.height, r.color);
  // An empty list is allowed; otherwise a 4 x 2 texture needs exactly 8 colours.
  if (!r.pixels.empty() && !texture->SetPixels(r.pixels))
    return {nullptr, "pixels", "needs width x height colours, one per pixel"};
  texture->wrapMode = r.wrapMode;
  texture->filterMode = r.filterMode;
  return {std::move(texture), "", ""};
}

AssetLoad LoadRenderTextureAsset(const AssetSource& src) {
  RenderTextureRecord r;
  if (auto e = Read(src, r)) return Failed(*e);
  if (!SideFits(r.width)) return {nullptr, "width", kSideError};
  if (!SideFits(r.height)) return {nullptr, "height", kSideError};
  // 0 is accepted besides the three bit depths, and a file that gives none gets 24.
  if (r.depth != 0 && r.depth != 16 && r.depth != 24 && r.depth != 32)
    return {nullptr, "depth", "must be 0, 16, 24 or 32"};
  return {std::make_unique<RenderTexture>(r.width, r.height, r.depth), "", ""};
}

AssetLoad LoadMeshAsset(const AssetSource& src) {
  MeshRecord r;
  if (auto e = Read(src, r)) return Failed(*e);
  // A mesh is either a named primitive or explicit geometry; naming both is an error rather than
  // one silently winning.
  if (!r.primitive.empty()) {
    if (!r.vertices.empty() || !r.triangles.empty())
      return {nullptr, "primitive", "a primitive takes no vertices or triangles"};
    constexpr std::pair<const char*, PrimitiveType> kinds[] = {
        {"Sphere", PrimitiveType::Sphere},     {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
        {"Plane", PrimitiveType::Plane},       {"Quad", PrimitiveType::Quad}};
    // The match is exact, so "cube" is refused. CreatePrimitive makes a new mesh for each load,
    // which the result can own, unlike the shared one from BuiltIn.
    for (auto [name, type] : kinds)
      if (r.primitive == name) return {Mesh::CreatePrimitive(type), "", ""};
    return {
        nullptr, "primitive",
        "unknown primitive \"" + r.primitive + "\" (Sphere, Capsule, Cylinder, Cube, Plane, Quad)"};
  }
  // Texture coordinates may be left out, but a partial list is refused: 4 vertices take 0 or 4
  // entries.
  if (!r.uv.empty() && r.uv.size() != r.vertices.size())
    return {nullptr, "uv", "needs one entry per vertex"};
  auto mesh = std::make_unique<Mesh>();
  mesh->set_vertices(std::move(r.vertices));
  mesh->set_uv(std::move(r.uv));
  // The vertices go in first, because the triangle indices have to be in range for them. Indices
  // come in threes, so 6 make two triangles and 7 are refused.
  if (!mesh->set_triangles(std::move(r.triangles)))
    return {nullptr, "triangles", "needs whole triangles of vertex indices in range"};
  // Comes last, as normals follow from both the vertices and the triangles; the file has no field
  // for them.
  mesh->RecalculateNormals();
  return {std::move(mesh), "", ""};
}

}  // namespace platform
