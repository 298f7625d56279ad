#pragma once
// A model file's node tree as the content loader sees it: an object with "model" gets the
// model's nodes as its first children (names, local poses, meshes and materials), so a
// template's named children can come from the model. The render layer's Model implements it.
#include <string_view>

namespace platform {
class GameObject;
}

namespace platform::content {

class ModelNodes {
 public:
  virtual ~ModelNodes() = default;
  // Adds the root nodes (and below them their children) to `parent`, detached.
  virtual void AddNodesTo(GameObject& parent) const = 0;
  // A node path below the model's roots: "Body", "Body/Hood".
  virtual bool HasNode(std::string_view path) const = 0;
};

}  // namespace platform::content
