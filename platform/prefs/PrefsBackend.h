#pragma once
// Where saved preferences go. The store keeps every value in memory and hands a backend only the
// changes since the last save, to be committed all at once or not at all.
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PrefValue.h"

namespace platform {

struct PrefsChanges {
  bool clearAll = false;  // DeleteAll since the last save: wipe before applying `writes`
  std::map<std::string, std::optional<PrefValue>> writes;  // nullopt: the key was deleted

  bool Empty() const { return !clearAll && writes.empty(); }
  // Applies the changes to a map of values (the memory backend's "file").
  void ApplyTo(std::map<std::string, PrefValue, std::less<>>& values) const;
};

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  // All of `changes` or none of them.
  virtual PrefsStatus Commit(const PrefsChanges& changes) = 0;
  // "memory" or the file path, for logs and tools.
  virtual std::string Location() const = 0;
};

// Keeps committed values in memory; for tests and as the fallback when no file store opens.
class MemoryBackend : public PrefsBackend {
 public:
  PrefsStatus Commit(const PrefsChanges& changes) override;
  std::string Location() const override { return "memory"; }
  const std::map<std::string, PrefValue, std::less<>>& Committed() const { return committed_; }

 private:
  std::map<std::string, PrefValue, std::less<>> committed_;
};

}  // namespace platform
