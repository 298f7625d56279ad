#pragma once
// A model file's content: its node tree (names, local poses) and the meshes and materials the
// nodes draw. The model owns its meshes, materials and textures; renderers that draw them keep
// the model loaded (Asset::owner). Materials the file names by a resource path
// ("CarMaterials/carpaint_main") are the shared ones at that path, so code that paints the shared
// material paints the model too. Root nodes named "<name>_LOD1", "<name>_LOD2", ... are lower
// levels of detail of the root node "<name>": the object the model is added to gets a
// level-of-detail group over them.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ModelNodes.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"

namespace platform {

struct ModelPart {
  Ref<Mesh> mesh;
  Ref<Material> material;  // null: the renderer's default look
};

struct ModelNode {
  std::string name;
  Vector3 position;
  Quaternion rotation = Quaternion::identity;
  Vector3 scale = Vector3::one;
  std::vector<ModelPart> parts;  // the first is drawn by the node, the others by children "<name>#N"
  std::vector<int> children;     // indices into Model::nodes()
  // A root node's level of detail ("extras": {"lodScreenHeight": h}): drawn while the object
  // stands at least this share of the screen high; −1 when the file gives none.
  float lodScreenHeight = -1;
};

class Model final : public Asset, public content::ModelNodes {
 public:
  const std::vector<ModelNode>& nodes() const { return nodes_; }
  const std::vector<int>& roots() const { return roots_; }
  int triangleCount() const;

  void AddNodesTo(GameObject& parent) const override;
  bool HasNode(std::string_view path) const override;

  // What keeps the model whole while it is loaded: the shared materials its parts draw and the
  // textures its own materials read from beside the file (both cached apart from the model).
  void VisitRefs(FieldVisitor& v);

  // Building (the loader): the model takes ownership and marks each part as its own.
  Ref<Mesh> Own(std::unique_ptr<Mesh> mesh);
  Ref<Material> Own(std::unique_ptr<Material> material);
  Ref<Texture2D> Own(std::unique_ptr<Texture2D> texture);
  std::vector<ModelNode>& editNodes() { return nodes_; }
  std::vector<int>& editRoots() { return roots_; }

 private:
  void AddNode(int index, GameObject& parent) const;
  void AddLevelsOfDetail(GameObject& parent, int firstChild) const;

  std::vector<ModelNode> nodes_;
  std::vector<int> roots_;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<std::unique_ptr<Material>> materials_;
  std::vector<std::unique_ptr<Texture2D>> textures_;
};

}  // namespace platform
