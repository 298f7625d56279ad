#pragma once
// Shared content objects (materials, textures, clips, text). The resource loader owns them and
// fills in the path they were loaded from; content refers to them by that path.
#include <string>

#include "platform/scene/Object.h"

namespace platform {

class Asset : public Object {
 public:
  const std::string& resourcePath() const { return resourcePath_; }
  void set_resourcePath(std::string path) { resourcePath_ = std::move(path); }
  // A part of another asset (a model's meshes and materials): what uses the part keeps the
  // owner loaded.
  ObjectId owner() const { return owner_; }
  void set_owner(ObjectId owner) { owner_ = owner; }

 private:
  std::string resourcePath_;
  ObjectId owner_;
};

}  // namespace platform
