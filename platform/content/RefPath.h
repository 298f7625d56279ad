#pragma once
// References inside one file: "Wheels/FL" names an object, "Wheels/FL:WheelCollider" one of its
// components ("…:AudioSource[1]" the second of that type). In a template, paths start below the
// root and "." is the root itself (".:CarKeeper"); in a scene, the first step names a root object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace platform::content {

// The objects paths start from: a template's root, or a scene's roots.
struct RefScope {
  const GameObject* root = nullptr;      // set for templates
  std::vector<const GameObject*> roots;  // set for scenes
};

// The object or component `spec` names that `field` accepts; null with why otherwise.
Object* ResolveRefPath(const RefScope& scope, std::string_view spec, const RefField& field,
                       std::string& why);

}  // namespace platform::content
