#pragma once
// The preferences store the game keeps its progress in: integer, float and string values under
// string keys, read from memory, written to disk only by Save (one transaction). A value keeps its
// type: reading it as another type, or reading an absent key, gives the caller's default. The store
// also saves itself on application pause, quit and before a scene change, and at the end of the
// frame once its oldest unsaved change is kAutosaveDelay old (the unscaled clock), so a killed
// process loses at most that much. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/PrefsBackend.h"

namespace platform {

class Prefs {
 public:
  static constexpr std::string_view kFileName = "prefs.db";
  static constexpr float kAutosaveDelay = 2.0f;  // seconds

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Commits every change since the last save at once. On failure the changes stay pending (and an
  // error line is logged) so the next save tries again.
  static PrefsStatus Save();
  static bool HasUnsavedChanges();

  // Opens <dataDir>/prefs.db (creating both when missing). A damaged file is moved aside to
  // "prefs.db.damaged-<time>" with an error line, and a fresh store begins. Any other failure
  // leaves the file alone and the store running in memory, and returns the error.
  static PrefsStatus Open(const std::filesystem::path& dataDir);
  // A fresh, empty store in memory (tests).
  static void UseMemory();
  // Runs over any backend; `entries` are what it already holds (tests).
  static void UseBackend(std::unique_ptr<PrefsBackend> backend,
                         std::map<std::string, PrefValue, std::less<>> entries = {});
  // Drops unsaved changes and releases the file; the store continues, empty, in memory.
  static void Close();

  // Every key with its type and value, sorted by key (unsaved changes included).
  static std::vector<PrefEntry> Entries();
  // "memory" or the path of the file.
  static std::string Location();
};

}  // namespace platform
