#pragma once
// One description of a component's editor-set fields serves loading, cloning and debugging.
// A component lists its fields once:  void Fields(FieldVisitor& v) override { Field(v, "speed",
// speed); }
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/text/EnumNames.h"

namespace platform {

class Asset;
class FieldVisitor;

// A type-erased view of a Ref<T> field.
struct RefField {
  ObjectId* id;
  bool (*accepts)(Object*);  // does an object fit the field's type
  const char* typeName;
  bool isAsset;  // assets resolve by resource path, objects by path inside the scene or template
};

// A type-erased view of a std::vector field.
class ArrayField {
 public:
  virtual ~ArrayField() = default;
  virtual std::size_t size() const = 0;
  virtual void resize(std::size_t n) = 0;
  // Visits element i under the empty name: the visitor is positioned on the element itself.
  virtual void VisitElement(FieldVisitor& v, std::size_t i) = 0;
};

// A type-erased view of a nested plain record (a struct with a Fields member).
struct RecordField {
  void* record;
  void (*fields)(void* record, FieldVisitor& v);
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, bool& value) = 0;
  virtual void Visit(std::string_view name, int& value) = 0;
  virtual void Visit(std::string_view name, float& value) = 0;
  virtual void Visit(std::string_view name, std::string& value) = 0;
  virtual void Visit(std::string_view name, Vector2& value) = 0;
  virtual void Visit(std::string_view name, Vector3& value) = 0;
  virtual void Visit(std::string_view name, Quaternion& value) = 0;
  virtual void Visit(std::string_view name, Color& value) = 0;
  virtual void VisitRef(std::string_view name, RefField ref) = 0;
  virtual void VisitArray(std::string_view name, ArrayField& array) = 0;
  virtual void VisitRecord(std::string_view name, RecordField record) = 0;
  // An enum with a name table (platform/text/EnumNames.h); by default visited as its number.
  virtual void VisitEnum(std::string_view name, int& value, const EnumTable& table) {
    Visit(name, value);
  }
};

// Walks only the references: values are skipped, arrays and records are entered.
class RefVisitor : public FieldVisitor {
 public:
  void Visit(std::string_view, bool&) override {}
  void Visit(std::string_view, int&) override {}
  void Visit(std::string_view, float&) override {}
  void Visit(std::string_view, std::string&) override {}
  void Visit(std::string_view, Vector2&) override {}
  void Visit(std::string_view, Vector3&) override {}
  void Visit(std::string_view, Quaternion&) override {}
  void Visit(std::string_view, Color&) override {}
  void VisitArray(std::string_view, ArrayField& array) override {
    for (std::size_t i = 0; i < array.size(); ++i) array.VisitElement(*this, i);
  }
  void VisitRecord(std::string_view, RecordField record) override {
    record.fields(record.record, *this);
  }
};

template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value);

template <class T>
class VectorField final : public ArrayField {
 public:
  explicit VectorField(std::vector<T>& items) : items_(items) {}
  std::size_t size() const override { return items_.size(); }
  void resize(std::size_t n) override { items_.resize(n); }
  void VisitElement(FieldVisitor& v, std::size_t i) override { Field(v, "", items_[i]); }

 private:
  std::vector<T>& items_;
};

template <class T>
RefField MakeRefField(Ref<T>& ref) {
  return RefField{&ref.rawId(), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; },
                  typeid(T).name(), std::is_base_of_v<Asset, T>};
}

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value) {
  if constexpr (NamedEnum<T>) {
    int raw = static_cast<int>(value);
    v.VisitEnum(name, raw, TableOf<T>());
    value = static_cast<T>(raw);
  } else if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    v.Visit(name, raw);
    value = static_cast<T>(raw);
  } else if constexpr (IsRef<T>::value) {
    v.VisitRef(name, MakeRefField(value));
  } else if constexpr (FieldRecord<T>) {
    v.VisitRecord(name, RecordField{&value, [](void* r, FieldVisitor& fv) {
                                      static_cast<T*>(r)->Fields(fv);
                                    }});
  } else {
    v.Visit(name, value);
  }
}

template <class T>
void Field(FieldVisitor& v, std::string_view name, std::vector<T>& items) {
  VectorField<T> array(items);
  v.VisitArray(name, array);
}

// std::vector<bool> has no element references; keep such fields as std::vector<int>.
void Field(FieldVisitor& v, std::string_view name, std::vector<bool>& items) = delete;

}  // namespace platform
