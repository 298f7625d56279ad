#pragma once
// The base of everything a Ref can name: objects, components and assets. Each object holds a
// slot in the registry; the slot's generation changes when the object dies, so old handles read
// as null instead of dangling.
#include <cstdint>
#include <string>

namespace platform {

struct ObjectId {
  std::uint32_t index = 0;  // 0 is never used: a default id is null
  std::uint32_t generation = 0;
  friend bool operator==(ObjectId a, ObjectId b) = default;
};

class Object {
 public:
  Object();
  Object(const Object& other);             // a copy is a new object with a new id
  Object& operator=(const Object& other);  // keeps this object's id
  virtual ~Object();

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // A stable number for hashing and debugging.
  std::uint64_t instanceId() const { return (std::uint64_t(id_.generation) << 32) | id_.index; }

  // Looks up a live object; null when the id is stale or null.
  static Object* Resolve(ObjectId id);
  // Live objects in the registry (tests, leak checks).
  static int LiveCount();

 private:
  ObjectId id_;
  std::string name_;
};

}  // namespace platform
