#pragma once
// Component types by name, so content can create them: "WheelCollider" → a fresh WheelCollider.
//
// Registration is explicit. Each module that defines components has one function that registers
// them all, and the program (and each test that loads content) calls it:
//
//   void platform::RegisterPhysicsComponents() {
//     REGISTER_COMPONENT(RigidBody);
//     REGISTER_COMPONENT(BoxCollider);
//   }
//
// Static registrar objects would be dropped by the linker whenever nothing else in their object
// file is referenced, and a type made only from content is never referenced by name; a called
// function keeps every type it names. Registering the same type again is harmless.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

// A statement, used inside a module's registration function.
#define REGISTER_COMPONENT(T) ::platform::ComponentRegistry::Register<T>()

struct FieldInfo {
  std::string path;  // "speed", "wheels[]", "limits.max"
  std::string kind;  // "bool", "int", "float", "text", "Vector3", "ref WheelCollider", ...
};

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static bool Register() {
    return Add(
        T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, typeid(T));
  }
  // False (and one log line) when another type already holds the name.
  static bool Add(std::string_view name, Factory factory, const std::type_info& type);

  static bool Has(std::string_view name);
  // A fresh component of the named type; null when the name is unknown.
  static std::unique_ptr<Component> Create(std::string_view name);
  // Registered names, sorted.
  static std::vector<std::string> Names();
  // The editor-set fields of a type, in listing order (debugging, docs); empty when unknown.
  static std::vector<FieldInfo> Describe(std::string_view name);
};

}  // namespace platform
