#pragma once
// A list of callbacks keyed by name: adding a name again replaces its callback, so a module can
// install its hook every time it starts without stacking copies.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct NamedHook {
  std::string name;
  std::function<void()> hook;
};

inline void AddNamedHook(std::vector<NamedHook>& hooks, std::string name,
                         std::function<void()> hook) {
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [&](const NamedHook& h) { return h.name == name; });
  if (it != hooks.end())
    it->hook = std::move(hook);
  else
    hooks.push_back({std::move(name), std::move(hook)});
}

}  // namespace platform
