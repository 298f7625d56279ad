#pragma once
// Typed reads and writes of the keys in SaveKeys.h over the preferences store. An absent key reads
// its type's default; colours go through the stored-colour encoding. Writes rely on the store's own
// persistence unless a caller saves explicitly.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Prelude.h"
#include "core/SaveKey.h"
#include "core/StoredColor.h"
#include "platform/prefs/Prefs.h"

namespace game::Saved {

template <class K>
typename K::Value Get(const K& key) {
  using T = typename K::Value;
  const std::string_view name = key.name;
  if constexpr (std::is_same_v<T, int>)
    return Prefs::GetInt(name, 0);
  else if constexpr (std::is_same_v<T, float>)
    return Prefs::GetFloat(name, 0.0f);
  else if constexpr (std::is_same_v<T, std::string>)
    return Prefs::GetString(name, "");
  else
    return StoredColor::Read(name);
}

template <class K>
void Set(const K& key, const typename K::Value& value) {
  using T = typename K::Value;
  const std::string_view name = key.name;
  if constexpr (std::is_same_v<T, int>)
    Prefs::SetInt(name, value);
  else if constexpr (std::is_same_v<T, float>)
    Prefs::SetFloat(name, value);
  else if constexpr (std::is_same_v<T, std::string>)
    Prefs::SetString(name, value);
  else
    StoredColor::Write(name, value);
}

// Read, add, write: the wallets and counters. Whole numbers stop at the ends of their range
// rather than wrapping round.
template <class K>
requires std::is_arithmetic_v<typename K::Value>
void Add(const K& key, typename K::Value amount) {
  if constexpr (std::is_same_v<typename K::Value, int>) {
    const long long sum = static_cast<long long>(Get(key)) + amount;
    Set(key, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  } else {
    Set(key, Get(key) + amount);
  }
}

template <class K>
bool Has(const K& key) {
  return Prefs::HasKey(key.name);
}

template <class K>
void Delete(const K& key) {
  Prefs::DeleteKey(key.name);
}

}  // namespace game::Saved
