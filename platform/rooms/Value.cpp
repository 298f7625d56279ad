/*
 * Keeps a table as two parallel vectors, where keys_[i] names values_[i], and finds a key by
 * linear scan. Set, Erase and Merge hold both vectors to the same length with no key twice, and
 * equality relies on that. Naming a value type is a plain switch beside it.
 */
#include "platform/rooms/Value.h"

#include <algorithm>

namespace platform::rooms {

std::string_view ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::None:
      return "none";
    case ValueType::Bool:
      return "bool";
    case ValueType::Int:
      return "int";
    case ValueType::Float:
      return "float";
    case ValueType::String:
      return "string";
    case ValueType::Vector:
      return "vector";
    case ValueType::Quaternion:
      return "quaternion";
    case ValueType::Table:
      return "table";
    case ValueType::Array:
      return "array";
  }
  return "unknown";
}

// Defaulted here because Value is still incomplete where the header declares Table, and copying or
// destroying a vector of Value needs the full type.
Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

// The result points into values_, so adding a key or erasing one can leave it dangling.
const Value* Table::Find(std::string_view key) const {
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &values_[i];
  return nullptr;
}

void Table::Set(std::string key, Value value) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      values_[i] = std::move(value);
      return;
    }
  }
  keys_.push_back(std::move(key));
  values_.push_back(std::move(value));
}

bool Table::Erase(std::string_view key) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
      values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

void Table::Merge(const Table& changes) {
  for (std::size_t i = 0; i < changes.size(); ++i) Set(changes.KeyAt(i), changes.ValueAt(i));
}

const Value& Table::ValueAt(std::size_t i) const { return values_[i]; }
Value& Table::ValueAt(std::size_t i) { return values_[i]; }

// With equal sizes and unique keys, finding each key of one table in the other is enough: {a:1,
// b:2} equals {b:2, a:1}.
bool Table::operator==(const Table& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const Value* v = other.Find(keys_[i]);
    if (!v || !(*v == values_[i])) return false;
  }
  return true;
}

}  // namespace platform::rooms
