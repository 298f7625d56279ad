#pragma once
// Ref<T>: a generational handle to an Object. It reads as null once the target is destroyed, so
// "a destroyed object compares as missing" holds everywhere and nothing dangles.
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Object.h"

namespace platform {

[[noreturn]] void NullRefAccess(const char* type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : id_(object.id()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.id()) {}

  // The target, or null once it is gone.
  T* get() const {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const {
    T* p = get();
    if (!p) NullRefAccess(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  // Null tests need no definition of T: a header that only holds the ref can test it.
  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }

  ObjectId id() const { return id_; }
  // Two refs are equal when they name the same object (two dead refs to different objects differ).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.id();
  }
  bool operator==(std::nullptr_t) const { return Object::Resolve(id_) == nullptr; }

  // A checked downcast: null when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // A ref from a raw id, null unless the id names a live T.
  static Ref FromId(ObjectId id) { return Ref(dynamic_cast<T*>(Object::Resolve(id))); }

  // For field visitors that read and write the handle in place.
  ObjectId& rawId() { return id_; }

 private:
  ObjectId id_;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& r) const {
    return std::hash<std::uint64_t>()((std::uint64_t(r.id().generation) << 32) | r.id().index);
  }
};
