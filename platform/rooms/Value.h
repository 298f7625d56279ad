#pragma once
// A typed value as the room service carries it: bool, 32-bit int, 32-bit float, string, vector,
// quaternion, string-keyed table and array. A value keeps its type end to end: an int never
// becomes a float, and two values are equal only when type and contents agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform::rooms {

enum class ValueType : std::uint8_t {
  None = 0,
  Bool = 1,
  Int = 2,
  Float = 3,
  String = 4,
  Vector = 5,
  Quaternion = 6,
  Table = 7,
  Array = 8,
};

std::string_view ValueTypeName(ValueType type);

class Value;

// String keys in insertion order; setting a key again replaces its value in place.
class Table {
 public:
  Table();
  Table(const Table&);
  Table(Table&&) noexcept;
  Table& operator=(const Table&);
  Table& operator=(Table&&) noexcept;
  ~Table();

  const Value* Find(std::string_view key) const;
  void Set(std::string key, Value value);
  bool Erase(std::string_view key);
  // Every entry of `changes` set here (a merge).
  void Merge(const Table& changes);

  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  const std::string& KeyAt(std::size_t i) const { return keys_[i]; }
  const Value& ValueAt(std::size_t i) const;
  Value& ValueAt(std::size_t i);

  // Same keys with equal values, whatever the order.
  bool operator==(const Table& other) const;

 private:
  std::vector<std::string> keys_;
  std::vector<Value> values_;
};

using Array = std::vector<Value>;

class Value {
 public:
  Value() = default;
  Value(bool b) : data_(b) {}
  Value(std::int32_t i) : data_(i) {}
  Value(float f) : data_(f) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(Vector3 v) : data_(v) {}
  Value(Quaternion q) : data_(q) {}
  Value(Table t) : data_(std::move(t)) {}
  Value(Array a) : data_(std::move(a)) {}
  // No silent conversions from other number types.
  Value(double) = delete;
  Value(std::int64_t) = delete;
  Value(std::uint32_t) = delete;

  ValueType type() const { return static_cast<ValueType>(data_.index()); }
  bool Is(ValueType t) const { return type() == t; }

  // Each accessor returns null when the value holds another type.
  const bool* AsBool() const { return std::get_if<bool>(&data_); }
  const std::int32_t* AsInt() const { return std::get_if<std::int32_t>(&data_); }
  const float* AsFloat() const { return std::get_if<float>(&data_); }
  const std::string* AsString() const { return std::get_if<std::string>(&data_); }
  const Vector3* AsVector() const { return std::get_if<Vector3>(&data_); }
  const Quaternion* AsQuaternion() const { return std::get_if<Quaternion>(&data_); }
  const Table* AsTable() const { return std::get_if<Table>(&data_); }
  const Array* AsArray() const { return std::get_if<Array>(&data_); }
  std::string* AsString() { return std::get_if<std::string>(&data_); }
  Table* AsTable() { return std::get_if<Table>(&data_); }
  Array* AsArray() { return std::get_if<Array>(&data_); }

  bool operator==(const Value& other) const { return data_ == other.data_; }

 private:
  // The index of each alternative is its ValueType.
  std::variant<std::monostate, bool, std::int32_t, float, std::string, Vector3, Quaternion, Table,
               Array>
      data_;
};

}  // namespace platform::rooms
