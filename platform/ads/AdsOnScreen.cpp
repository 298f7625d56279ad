/*
 * Keeps one process-wide list of running adverts, oldest first, which services add to and remove
 * from and Current reads from the back.
 */
#include "platform/ads/AdsOnScreen.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace platform::AdsOnScreen {
namespace {

struct Entry {
  // Serves as an identity only and is never dereferenced.
  const void* service;
  AdUnitKind kind;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry>& Shown() {
  static std::vector<Entry> shown;
  static bool hooked = false;
  if (!hooked) {
    // Set before registering, so the hook is added just once; the hook itself calls Shown() again.
    hooked = true;
    Runtime::AddResetHook("ads.onScreen", [] { Shown().clear(); });
  }
  return shown;
}

}  // namespace

std::optional<AdUnitKind> Current() {
  const std::vector<Entry>& shown = Shown();
  if (shown.empty()) return std::nullopt;
  return shown.back().kind;
}

void Begin(const void* service, AdUnitKind kind) {
  // Removing an equal entry first prevents duplicates and moves a restarted advert to the back,
  // making it the current one.
  End(service, kind);
  Shown().push_back({service, kind});
}

void End(const void* service, AdUnitKind kind) { std::erase(Shown(), Entry{service, kind}); }

void EndAll(const void* service) {
  std::erase_if(Shown(), [service](const Entry& e) { return e.service == service; });
}

}  // namespace platform::AdsOnScreen
