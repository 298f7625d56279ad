/*
 * Copies a model's node tree into a scene: each node becomes a game object with its local pose,
 * and each of its parts a mesh filter and renderer. AddNodesTo builds the roots in order and then
 * groups those whose names mark levels of detail, so the second step relies on the child positions
 * the first one produced. The Own overloads are how the model fills up while it is built, and
 * nodes refer to each other by index into one flat list.
 */
#include "platform/render/Model.h"

#include "platform/render/LODGroup.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

void Draw(GameObject& go, const ModelPart& part) {
  go.AddComponent<MeshFilter>()->set_sharedMesh(part.mesh);
  Ref<MeshRenderer> renderer = go.AddComponent<MeshRenderer>();
  if (part.material) renderer->set_sharedMaterial(part.material);
}

}  // namespace

int Model::triangleCount() const {
  // Counts each owned mesh once, however many parts draw it.
  int count = 0;
  for (const auto& mesh : meshes_) count += static_cast<int>(mesh->triangles().size() / 3);
  return count;
}

void Model::AddNodesTo(GameObject& parent) const {
  // Taken before the roots are added, because the parent may already have children; root k then
  // sits at child firstChild + k.
  const int firstChild = parent.transform().childCount();
  for (int root : roots_) AddNode(root, parent);
  AddLevelsOfDetail(parent, firstChild);
}

void Model::AddLevelsOfDetail(GameObject& parent, int firstChild) const {
  auto added = [&](std::size_t k) -> GameObject& {
    return parent.transform().GetChild(firstChild + int(k))->gameObject();
  };
  for (std::size_t k = 0; k < roots_.size(); ++k) {
    const std::string& base = nodes_[roots_[k]].name;
    // The next suffix is the number of levels found so far, so the search stops at the first gap:
    // with "Car", "Car_LOD1" and "Car_LOD3" only the first two are grouped.
    std::vector<std::size_t> levels{k};
    for (bool found = true; found;) {
      found = false;
      const std::string next = base + "_LOD" + std::to_string(levels.size());
      for (std::size_t j = 0; j < roots_.size() && !found; ++j)
        if (nodes_[roots_[j]].name == next) levels.push_back(j), found = true;
    }
    // A root without lower levels gets no group, which also passes over most "_LODn" roots
    // themselves.
    if (levels.size() < 2) continue;
    Ref<LODGroup> group = parent.AddComponent<LODGroup>();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      LOD lod;
      const float given = nodes_[roots_[levels[i]]].lodScreenHeight;
      // Without a height in the file: each level half the one before, the last to any size.
      const bool last = i + 1 == levels.size();
      // Three levels without given heights get 0.2, 0.1 and 0. A given height of 0 counts as
      // given.
      lod.screenRelativeTransitionHeight = given >= 0 ? given : last ? 0 : 0.2f / float(1 << i);
      lod.renderers = added(levels[i]).GetComponentsInChildren<Renderer>(true);
      group->lods.push_back(std::move(lod));
    }
  }
}

void Model::AddNode(int index, GameObject& parent) const {
  const ModelNode& node = nodes_[index];
  std::unique_ptr<GameObject> go = GameObject::NewDetached(node.name);
  go->transform().set_localPosition(node.position);
  go->transform().set_localRotation(node.rotation);
  go->transform().set_localScale(node.scale);
  for (std::size_t i = 0; i < node.parts.size(); ++i) {
    if (i == 0) {
      Draw(*go, node.parts[0]);
      continue;
    }
    // Parts after the first get a child object each, and these come before the node's real
    // children.
    std::unique_ptr<GameObject> extra = GameObject::NewDetached(node.name + "#" + std::to_string(i));
    Draw(*extra, node.parts[i]);
    go->AddChildDetached(std::move(extra));
  }
  GameObject& added = parent.AddChildDetached(std::move(go));
  // The child indices must form a tree, since a cycle would recurse without end.
  for (int child : node.children) AddNode(child, added);
}

bool Model::HasNode(std::string_view path) const {
  // Walks one name per level: "Body/Wheel" looks for "Body" among the roots, then "Wheel" among
  // its children. The first sibling with the name is taken with no backtracking, an empty path is
  // found, and the "#N" part objects are not nodes here.
  const std::vector<int>* level = &roots_;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const ModelNode* found = nullptr;
    for (int i : *level)
      if (nodes_[i].name == step) {
        found = &nodes_[i];
        break;
      }
    if (!found) return false;
    level = &found->children;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return true;
}

void Model::VisitRefs(FieldVisitor& v) {
  for (auto& material : materials_) material->VisitTextureRefs(v);
  for (ModelNode& node : nodes_)
    for (ModelPart& part : node.parts) Field(v, "material", part.material);
}

Ref<Mesh> Model::Own(std::unique_ptr<Mesh> mesh) {
  mesh->set_owner(id());
  meshes_.push_back(std::move(mesh));
  // The mesh stays at its heap address when the vector grows.
  return Ref<Mesh>(meshes_.back().get());
}

Ref<Material> Model::Own(std::unique_ptr<Material> material) {
  material->set_owner(id());
  materials_.push_back(std::move(material));
  return Ref<Material>(materials_.back().get());
}

Ref<Texture2D> Model::Own(std::unique_ptr<Texture2D> texture) {
  texture->set_owner(id());
  textures_.push_back(std::move(texture));
  return Ref<Texture2D>(textures_.back().get());
}

}  // namespace platform
