/*
 * Turns the bytes of a binary glTF file into a Model with its own meshes, materials and node tree.
 * The library parses the container, with file access switched off and embedded images sent through
 * DecodeEmbedded; Reader then checks the parsed data and converts it. Geometry is mirrored in x on
 * the way, which also affects rotations and triangle winding, so those conversions have to change
 * together. Broken geometry or nodes fail the load with a message, while a texture that can't be
 * found is only logged.
 */
#include "platform/render/GltfLoader.h"

#include <tiny_gltf.h>

#include <functional>

#include "platform/app/ShortQuote.h"
#include "platform/content/ContentError.h"
#include "platform/render/Model.h"
#include "platform/render/PngLoader.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

// Bounds the recursion in Node: roots are at depth 0, so depth 63 is the last one accepted.
constexpr int kMaxNodeDepth = 64;

// The file's bytes are all the library sees: it reads no file of its own.
tinygltf::FsCallbacks NoFiles() {
  tinygltf::FsCallbacks fs{};
  fs.FileExists = [](const std::string&, void*) { return false; };
  fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
  fs.ReadWholeFile = [](std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "no file access";
    return false;
  };
  fs.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                         void*) { return false; };
  return fs;
}

// Embedded images are decoded by our own PNG reader; external ones come through Resources.
bool DecodeEmbedded(tinygltf::Image* image, const int, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
  std::string why;
  std::unique_ptr<Texture2D> decoded =
      DecodeImage(std::string_view(reinterpret_cast<const char*>(bytes), std::size_t(size)), why);
  if (!decoded) {
    if (err) *err += why;
    return false;
  }
  // Kept as RGBA8, rows from the top, the way the library holds images.
  image->width = decoded->width();
  image->height = decoded->height();
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  // The cast comes first so that the product is computed in size_t and not in int.
  image->image.resize(std::size_t(image->width) * image->height * 4);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      // GetPixel counts rows from the bottom: in an image 4 high, output row 0 reads row 3.
      Color c = decoded->GetPixel(x, image->height - 1 - y);
      unsigned char* p = &image->image[(std::size_t(y) * image->width + x) * 4];
      // Adding 0.5 rounds to the nearest byte: 0.999 gives 254.745 and so 255, where plain
      // truncation would give 254.
      p[0] = static_cast<unsigned char>(c.r * 255 + 0.5f);
      p[1] = static_cast<unsigned char>(c.g * 255 + 0.5f);
      p[2] = static_cast<unsigned char>(c.b * 255 + 0.5f);
      p[3] = static_cast<unsigned char>(c.a * 255 + 0.5f);
    }
  return true;
}

// Walks the parsed file in dependency order: materials, then meshes that refer to them, then nodes
// that refer to meshes. Helpers below mesh level leave their reason in `why_`, and Read puts the
// mesh index in front of it to form `error`.
class Reader {
 public:
  // Keeps references only, so the parsed file, the source and the model must outlive the reader.
  Reader(const tinygltf::Model& gltf, const AssetSource& src, Model& model)
      : gltf_(gltf), src_(src), model_(model) {}

  std::string error;

  bool Read() {
    for (std::size_t i = 0; i < gltf_.materials.size(); ++i) materials_.push_back(MaterialAt(i));
    for (std::size_t i = 0; i < gltf_.meshes.size(); ++i) {
      std::vector<ModelPart> parts;
      for (const tinygltf::Primitive& p : gltf_.meshes[i].primitives) {
        std::unique_ptr<Mesh> mesh = MeshOf(p);
        if (!mesh) return Fail("meshes[" + std::to_string(i) + "]: " + why_);
        mesh->set_name(gltf_.meshes[i].name);
        // A primitive with no material, or with an index past the list, keeps its mesh and gets a
        // null material.
        Ref<Material> material =
            p.material >= 0 && std::size_t(p.material) < materials_.size() ? materials_[p.material]
                                                                            : Ref<Material>();
        parts.push_back({model_.Own(std::move(mesh)), material});
      }
      // Pushed even when the mesh has no primitives, so positions in `meshes_` stay equal to the
      // file's mesh indices that Node looks up.
      meshes_.push_back(std::move(parts));
    }
    std::vector<int> roots;
    if (!gltf_.scenes.empty()) {
      // A negative default means that the file names none, and the first scene is taken.
      const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
      if (std::size_t(scene) >= gltf_.scenes.size()) return Fail("the default scene is not there");
      roots = gltf_.scenes[scene].nodes;
    } else {
      // Without scenes, the roots are the nodes that no other node lists as a child: with three
      // nodes where node 0 has child 1, these are 0 and 2.
      std::vector<bool> child(gltf_.nodes.size(), false);
      for (const auto& n : gltf_.nodes)
        for (int c : n.children)
          if (c >= 0 && std::size_t(c) < child.size()) child[c] = true;
      for (std::size_t i = 0; i < child.size(); ++i)
        if (!child[i]) roots.push_back(int(i));
    }
    // Node indexes this without a size check of its own, so it must cover the node list before the
    // first call.
    placed_.assign(gltf_.nodes.size(), false);
    for (int r : roots) {
      int index = Node(r, 0);
      if (index < 0) return false;
      model_.editRoots().push_back(index);
    }
    return true;
  }

 private:
  bool Fail(std::string why) {
    // The first message wins, so the innermost cause is kept while the recursion unwinds.
    // Returning false lets callers write `return Fail(...)`; Node discards that with a comma and
    // returns -1.
    if (error.empty()) error = std::move(why);
    return false;
  }

  // Returns the index in the model's node list, or −1 (error set).
  int Node(int at, int depth) {
    if (at < 0 || std::size_t(at) >= gltf_.nodes.size())
      return Fail("a node index is outside the " + std::to_string(gltf_.nodes.size()) + " nodes"), -1;
    if (depth >= kMaxNodeDepth)
      return Fail("nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels"), -1;
    // Each node may have one place in the tree. Marking it before its children are visited also
    // catches a cycle, as the walk then comes back to a marked node.
    if (placed_[at]) return Fail("node " + std::to_string(at) + " is placed twice"), -1;
    placed_[at] = true;
    const tinygltf::Node& n = gltf_.nodes[at];
    ModelNode node;
    node.name = n.name.empty() ? "Node" + std::to_string(at) : n.name;
    if (!n.matrix.empty()) return Fail("node " + ShortQuote(node.name) + " uses a matrix; models give translation, rotation and scale"), -1;
    // Mirrors x: a translation of (1, 2, 3) becomes (-1, 2, 3). An absent translation leaves the
    // node's default.
    if (n.translation.size() == 3)
      node.position = {-float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
    // Under an x mirror a turn about x keeps its sense while turns about y and z reverse, so y and
    // z are negated: (0, 0.707, 0, 0.707) becomes (0, -0.707, 0, 0.707). Scale needs no change.
    if (n.rotation.size() == 4)
      node.rotation = Quaternion{float(n.rotation[0]), -float(n.rotation[1]), -float(n.rotation[2]),
                                 float(n.rotation[3])};
    if (n.scale.size() == 3) node.scale = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
    if (n.extras.IsObject() && n.extras.Has("lodScreenHeight")) {
      const tinygltf::Value& h = n.extras.Get("lodScreenHeight");
      // Written as a negated range so that a NaN, which fails both comparisons, is refused as
      // well.
      if (!h.IsNumber() || !(h.GetNumberAsDouble() >= 0 && h.GetNumberAsDouble() <= 1))
        return Fail("node " + ShortQuote(node.name) + ": \"lodScreenHeight\" must be a number from 0 to 1"), -1;
      node.lodScreenHeight = float(h.GetNumberAsDouble());
    }
    if (n.mesh >= 0) {
      if (std::size_t(n.mesh) >= meshes_.size())
        return Fail("node " + ShortQuote(node.name) + " names a mesh that is not there"), -1;
      // Copies the list of parts but not the meshes, so two nodes that name the same mesh share
      // what the model owns.
      node.parts = meshes_[n.mesh];
    }
    // The node is added before its children, so parents come ahead of their descendants in the
    // list and the index is known before the recursion.
    const int index = int(model_.editNodes().size());
    model_.editNodes().push_back(std::move(node));
    for (int c : n.children) {
      int child = Node(c, depth + 1);
      if (child < 0) return -1;
      // Looked up afresh each time: the recursive call appends nodes and may move the vector's
      // storage, so a reference held across it could dangle.
      model_.editNodes()[index].children.push_back(child);
    }
    return index;
  }

  // The bytes of an accessor's elements, checked against its buffer.
  struct View {
    // Points into the parsed file's buffer and owns nothing, so it is valid only while that file
    // is alive and unchanged.
    const unsigned char* data = nullptr;
    std::size_t stride = 0, count = 0;
    int componentType = 0, components = 0;
  };
  bool Access(int index, View& view) {
    if (index < 0 || std::size_t(index) >= gltf_.accessors.size())
      return why_ = "an accessor is not there", false;
    const tinygltf::Accessor& a = gltf_.accessors[index];
    // This also turns away accessors that glTF allows without a view, such as purely sparse ones.
    if (a.bufferView < 0 || std::size_t(a.bufferView) >= gltf_.bufferViews.size())
      return why_ = "an accessor has no buffer view", false;
    const tinygltf::BufferView& bv = gltf_.bufferViews[a.bufferView];
    if (bv.buffer < 0 || std::size_t(bv.buffer) >= gltf_.buffers.size())
      return why_ = "a buffer view has no buffer", false;
    const std::vector<unsigned char>& buffer = gltf_.buffers[bv.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(a.type);
    const int size = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (components <= 0 || size <= 0) return why_ = "an accessor has an unknown type", false;
    const std::size_t element = std::size_t(components) * size;
    // A byteStride of 0 means tightly packed: three floats then lie 12 bytes apart, while
    // interleaved data might have a stride of 32.
    const std::size_t stride = bv.byteStride ? bv.byteStride : element;
    const std::size_t start = bv.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 32 take 2 * 32 + 12 = 76 bytes after the start.
    const std::size_t need = a.count == 0 ? 0 : start + stride * (a.count - 1) + element;
    // Three limits hold at once: the elements end within the buffer, the view ends within the
    // buffer, and the elements end within their view. An empty accessor skips them, since nothing
    // is read from it.
    if (a.count > 0 && (need > buffer.size() || bv.byteOffset + bv.byteLength > buffer.size() ||
                        a.byteOffset + stride * (a.count - 1) + element > bv.byteLength))
      return why_ = "an accessor reaches past its buffer (a truncated file?)", false;
    view = {buffer.data() + start, stride, a.count, a.componentType, components};
    return true;
  }
  bool Floats(int index, int components, std::vector<float>& out) {
    View v;
    if (!Access(index, v)) return false;
    // Attributes stored as normalized integers, which glTF permits for UVs, are refused rather
    // than converted.
    if (v.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || v.components != components)
      return why_ = "a vertex attribute is not of " + std::to_string(components) + " floats", false;
    out.resize(v.count * components);
    // Copied one element at a time because the source may be interleaved, and with memcpy because
    // its address need not be aligned for float. The result is tightly packed.
    for (std::size_t i = 0; i < v.count; ++i)
      std::memcpy(&out[i * components], v.data + i * v.stride, sizeof(float) * components);
    return true;
  }
  bool Indices(int index, std::size_t vertices, std::vector<int>& out) {
    View v;
    if (!Access(index, v)) return false;
    if (v.components != 1) return why_ = "indices are not scalars", false;
    out.resize(v.count);
    for (std::size_t i = 0; i < v.count; ++i) {
      const unsigned char* p = v.data + i * v.stride;
      std::uint32_t value = 0;
      switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *p; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: { std::uint16_t s; std::memcpy(&s, p, 2); value = s; break; }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&value, p, 4); break;
        default: return why_ = "indices are of an unknown type", false;
      }
      // With 100 vertices, 0 to 99 pass. Checked here so that no mesh is built with a triangle
      // corner outside its vertex list.
      if (value >= vertices) return why_ = "an index is outside the vertices", false;
      out[i] = int(value);
    }
    return true;
  }

  std::unique_ptr<Mesh> MeshOf(const tinygltf::Primitive& p) {
    // Triangles are glTF's default, so -1, a mode that was not set, is accepted along with the
    // explicit value.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1)
      return why_ = "only triangle lists are drawn", nullptr;
    auto attribute = [&](const char* name) {
      auto it = p.attributes.find(name);
      return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> positions, normals, uvs;
    if (attribute("POSITION") < 0) return why_ = "a primitive has no positions", nullptr;
    if (!Floats(attribute("POSITION"), 3, positions)) return nullptr;
    const std::size_t count = positions.size() / 3;
    // Either Floats failed and has left its reason in `why_`, or the counts differ and `why_` is
    // still empty, which selects the general text. This works because Read stops at the first
    // failure, so no older reason can linger.
    if (attribute("NORMAL") >= 0 && (!Floats(attribute("NORMAL"), 3, normals) || normals.size() != positions.size()))
      return why_ = why_.empty() ? "normals do not match the positions" : why_, nullptr;
    if (attribute("TEXCOORD_0") >= 0 && (!Floats(attribute("TEXCOORD_0"), 2, uvs) || uvs.size() != count * 2))
      return why_ = why_.empty() ? "UVs do not match the positions" : why_, nullptr;
    std::vector<int> triangles;
    if (p.indices >= 0) {
      if (!Indices(p.indices, count, triangles)) return nullptr;
    } else {
      // Without indices the vertices are the corners in file order: 0, 1, 2 form the first
      // triangle.
      for (std::size_t i = 0; i < count; ++i) triangles.push_back(int(i));
    }
    // Must come before the swap below, which steps by three and touches t + 2.
    if (triangles.size() % 3 != 0) return why_ = "indices are not whole triangles", nullptr;
    // Mirrored x turns the winding: swap the second and third corner.
    for (std::size_t t = 0; t < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    std::vector<Vector3> v(count), n;
    std::vector<Vector2> uv;
    // The same x mirror that Node applies to translations; mirroring only one of them would pull
    // meshes and nodes apart.
    for (std::size_t i = 0; i < count; ++i)
      v[i] = {-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
    if (!normals.empty()) {
      n.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        n[i] = {-normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
    }
    if (!uvs.empty()) {
      uv.resize(count);
      // glTF measures v from the top of the image and textures here count rows from the bottom, so
      // 0.25 becomes 0.75.
      for (std::size_t i = 0; i < count; ++i) uv[i] = {uvs[i * 2], 1.0f - uvs[i * 2 + 1]};
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->set_vertices(std::move(v));
    mesh->set_uv(std::move(uv));
    mesh->set_triangles(std::move(triangles));
    // Comes after the vertices and triangles are set, as the normals are worked out from them; the
    // winding swap above thus decides which way they face.
    if (n.empty())
      mesh->RecalculateNormals();
    else
      mesh->set_normals(std::move(n));
    return mesh;
  }

  Ref<Material> MaterialAt(std::size_t index) {
    const tinygltf::Material& m = gltf_.materials[index];
    // A material named by a resource path is the shared one there (the paint code drives it).
    if (m.name.find('/') != std::string::npos && CheckResourcePath(m.name).empty() &&
        Resources::Exists(m.name))
      if (Ref<Material> shared = Resources::Load<Material>(m.name)) return shared;
    const bool blend = m.alphaMode == "BLEND";
    auto material = std::make_unique<Material>(Shader::Find("Standard"));
    material->set_name(m.name);
    const auto& base = m.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4)
      material->set_color({float(base[0]), float(base[1]), float(base[2]), float(base[3])});
    material->SetFloat("_Metallic", float(m.pbrMetallicRoughness.metallicFactor));
    // Glossiness is the inverse of roughness: a roughness of 0.25 gives 0.75.
    material->SetFloat("_Glossiness", 1.0f - float(m.pbrMetallicRoughness.roughnessFactor));
    if (blend) material->SetFloat("_Mode", 3);
    material->set_doubleSided(m.doubleSided);
    // A black emissive factor sets nothing, so the shader's own default for the colour stays.
    if (m.emissiveFactor.size() == 3 &&
        (m.emissiveFactor[0] > 0 || m.emissiveFactor[1] > 0 || m.emissiveFactor[2] > 0))
      material->SetColor("_EmissionColor", {float(m.emissiveFactor[0]), float(m.emissiveFactor[1]),
                                            float(m.emissiveFactor[2]), 1});
    const int texture = m.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0) material->set_mainTexture(TextureAt(texture, m.name));
    return model_.Own(std::move(material));
  }

  // A missing texture is reported and left out: the material keeps its colour.
  Ref<Texture> TextureAt(int index, const std::string& materialName) {
    // The caller has ruled out negative indices. A texture or image index that leads nowhere gives
    // a null texture with no log entry.
    if (std::size_t(index) >= gltf_.textures.size()) return {};
    const int source = gltf_.textures[index].source;
    if (source < 0 || std::size_t(source) >= gltf_.images.size()) return {};
    const tinygltf::Image& image = gltf_.images[source];
    // Holds for images that went through DecodeEmbedded, which fills in just this layout. An
    // external image arrives with a uri but no pixels, because file access is off, and is looked
    // up below.
    if (!image.image.empty() && image.width > 0 && image.height > 0 && image.component == 4 &&
        image.bits == 8)
      return Ref<Texture>(
          model_.Own(TextureFromRgba(image.image.data(), image.width, image.height)).get());
    std::string why = "its texture is not in the file";
    if (!image.uri.empty()) {
      // Beside the model under Resources, named without ".png".
      std::string folder(src_.path);
      // Keeps the path up to and including the last slash: "models/car/body" gives "models/car/",
      // and a path without a slash gives an empty folder.
      folder = folder.find('/') == std::string::npos ? "" : folder.substr(0, folder.rfind('/') + 1);
      std::string uri = image.uri;
      // More than four characters, so a bare ".png" with no name does not count. With the folder
      // above, "wheel.png" is looked up as "models/car/wheel".
      if (uri.size() > 4 && uri.compare(uri.size() - 4, 4, ".png") == 0) {
        const std::string path = folder + uri.substr(0, uri.size() - 4);
        if (CheckResourcePath(path).empty() && Resources::Exists(path))
          if (Ref<Texture2D> t = Resources::Load<Texture2D>(path)) return Ref<Texture>(t.get());
        why = "its texture " + ShortQuote(uri) + " is missing";
      } else {
        why = "its texture " + ShortQuote(uri) + " is no .png file beside the model";
      }
    }
    LogContentError({std::string(src_.file), "", "materials[" + ShortQuote(materialName) + "]",
                     why + "; drawn without it"});
    return {};
  }

  const tinygltf::Model& gltf_;
  const AssetSource& src_;
  Model& model_;
  // Lined up with the file's material list, one entry each, so a primitive's material number
  // indexes it directly.
  std::vector<Ref<Material>> materials_;
  std::vector<std::vector<ModelPart>> meshes_;
  // Marks the nodes already put in the tree, shared by the walks from all roots, so two roots
  // can't claim the same node.
  std::vector<bool> placed_;
  std::string why_;
};

// Cuts a library message to one line for the load error: "bad header\nmore\n" becomes "bad
// header". Line ends at the back go first.
std::string FirstLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::size_t end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

AssetLoad LoadGltfAsset(const AssetSource& src) {
  // A binary glTF opens with a 12-byte header: the magic, a version and a length of four bytes
  // each. Testing it first gives a wrong file type a plain message instead of a parser error.
  if (src.bytes.size() < 12 || src.bytes.substr(0, 4) != "glTF")
    return {nullptr, "", "not a glTF binary (.glb): the file does not start with \"glTF\""};
  tinygltf::TinyGLTF reader;
  // Both callbacks must be in place before loading, since the library resolves files and decodes
  // images while it parses.
  reader.SetFsCallbacks(NoFiles());
  reader.SetImageLoader(DecodeEmbedded, nullptr);
  tinygltf::Model gltf;
  std::string err, warn;
  const bool ok = reader.LoadBinaryFromMemory(
      &gltf, &err, &warn, reinterpret_cast<const unsigned char*>(src.bytes.data()),
      static_cast<unsigned int>(src.bytes.size()));
  // The library can fail with an empty error text, and the warning is then the only explanation
  // there is.
  if (!ok) return {nullptr, "", "malformed glTF binary: " + FirstLine(err.empty() ? warn : err)};
  auto model = std::make_unique<Model>();
  // Fills the model in place. If Read fails, the half-built model is freed with `model` on return
  // and the caller gets only the message.
  Reader read(gltf, src, *model);
  if (!read.Read()) return {nullptr, "", "malformed glTF binary: " + read.error};
  return {std::move(model), "", ""};
}

}  // namespace platform
