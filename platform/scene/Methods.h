#pragma once
// Named methods of a component class: the only way a name from content, a timed call or a
// message reaches code. Declared next to the class; an unknown name is logged and ignored.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/MessageArg.h"

namespace platform {

class Behaviour;

class MethodTable {
 public:
  using Fn = std::function<void(Behaviour&, const MessageArg&)>;

  MethodTable() = default;
  MethodTable(const MethodTable* base, std::unordered_map<std::string, Fn> entries)
      : base_(base), entries_(std::move(entries)) {}

  const Fn* Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    if (it != entries_.end()) return &it->second;
    return base_ ? base_->Find(name) : nullptr;
  }

 private:
  const MethodTable* base_ = nullptr;
  std::unordered_map<std::string, Fn> entries_;
};

namespace detail {
template <class A>
A ArgAs(const MessageArg& arg) {
  if constexpr (std::is_same_v<A, float>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  }
  if constexpr (std::is_same_v<A, int>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  }
  if (auto* v = std::get_if<A>(&arg)) return *v;
  return A{};
}
}  // namespace detail

// Builds a table entry from a member function taking nothing or one argument of a MessageArg type.
template <class T>
MethodTable::Fn Method(void (T::*fn)()) {
  return [fn](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*fn)(); };
}
template <class T, class A>
MethodTable::Fn Method(void (T::*fn)(A)) {
  using Plain = std::remove_cvref_t<A>;
  return [fn](Behaviour& b, const MessageArg& arg) {
    (static_cast<T&>(b).*fn)(detail::ArgAs<Plain>(arg));
  };
}

// DEFINE_METHODS(Foo, Base, {"Go", Method(&Foo::Go)}, ...): Base is the parent behaviour class
// whose names are inherited, or Behaviour.
#define DEFINE_METHODS(T, BASE, ...)                                                  \
  const ::platform::MethodTable& T::MethodsOfClass() {                                \
    static const ::platform::MethodTable table(::platform::detail::BaseTable<BASE>(), \
                                               {__VA_ARGS__});                        \
    return table;                                                                     \
  }

namespace detail {
template <class B>
const MethodTable* BaseTable() {
  if constexpr (requires { B::MethodsOfClass(); })
    return &B::MethodsOfClass();
  else
    return nullptr;
}
}  // namespace detail

}  // namespace platform
