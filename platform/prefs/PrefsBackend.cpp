/*
 * Replays a batch of preference edits onto a key-value map, with the wipe ahead of the writes so
 * that values set after it survive.
 */
#include "platform/prefs/PrefsBackend.h"

namespace platform {

void PrefsChanges::ApplyTo(std::map<std::string, PrefValue, std::less<>>& values) const {
  if (clearAll) values.clear();
  for (const auto& [key, value] : writes) {
    if (value)
      values.insert_or_assign(key, *value);
    else
      values.erase(key);
  }
}

PrefsStatus MemoryBackend::Commit(const PrefsChanges& changes) {
  changes.ApplyTo(committed_);
  return {};
}

}  // namespace platform
