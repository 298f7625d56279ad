/*
 * Keeps preferences in a map in memory and hands a backend only the changes made since the last
 * successful commit. Setters and deletions update values and pending together, so reads see
 * unsaved changes at once. Save commits pending, whether it is called directly, by an application
 * event or by the end-of-frame check. Installing a backend or closing drops what is pending, so
 * Save has to come first if those changes matter.
 */
#include "platform/prefs/Prefs.h"

#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/SqliteBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace platform {
namespace {

// Starts on a memory backend, so reads and writes work before Open is called.
struct PrefsState {
  std::unique_ptr<PrefsBackend> backend = std::make_unique<MemoryBackend>();
  std::map<std::string, PrefValue, std::less<>> values;
  PrefsChanges pending;
  double pendingSince = 0;  // unscaled time of the oldest unsaved change
  bool hooked = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

template <class T>
T Read(std::string_view key, T defaultValue) {
  const auto it = State().values.find(key);
  if (it == State().values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

// Called before every change: the first one after a save starts the autosave wait.
void NoteChange() {
  if (State().pending.Empty()) State().pendingSince = Time::clock().unscaledTime;
}

// End of frame: one commit once the oldest change has waited long enough. A failed commit waits
// again rather than retrying every frame.
void AutosaveIfDue() {
  PrefsState& s = State();
  if (s.pending.Empty()) return;
  const double now = Time::clock().unscaledTime;
  // Without this the difference would stay negative until the clock caught up. If the wait began
  // at 100 and the clock now reads 3, it restarts at 3 and the save falls due at 5.
  if (now < s.pendingSince) s.pendingSince = now;  // the clock was reset
  if (now - s.pendingSince < Prefs::kAutosaveDelay) return;
  if (!Prefs::Save().ok()) s.pendingSince = now;
}

void Write(std::string_view key, PrefValue value) {
  // Has to run before pending is filled, or the first change would not be seen as the first and
  // the wait would keep an old start time.
  NoteChange();
  std::string name(key);
  // Copies go in here because the next line moves both name and value away.
  State().values.insert_or_assign(name, value);
  State().pending.writes.insert_or_assign(std::move(name), std::move(value));
}

// Progress is never left to an explicit save alone: pause, quit and scene changes save too.
void HookApplicationEvents() {
  // Each backend installed comes through here, and the flag keeps the listeners from being
  // registered again.
  if (State().hooked) return;
  State().hooked = true;
  Application::AddPauseListener([](bool paused) {
    if (paused) Prefs::Save();
  });
  Application::AddQuitListener([] { Prefs::Save(); });
  Application::AddSceneChangeListener([] { Prefs::Save(); });
  Runtime::AddEndOfFrameHook("prefs.autosave", AutosaveIfDue);
}

PrefsStatus FallBackToMemory(std::string error) {
  Log::Error("Prefs: " + error + "; preferences are kept in memory only and will not persist");
  Prefs::UseMemory();
  return PrefsStatus::Failure(std::move(error));
}

}  // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Read(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Read(key, defaultValue); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) { return State().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  const auto it = State().values.find(key);
  // Deleting an absent key is no change, so it neither starts the autosave wait nor causes a
  // commit.
  if (it == State().values.end()) return;
  NoteChange();
  State().values.erase(it);
  // An empty optional marks a deletion. It replaces an earlier unsaved write of the same key, so
  // setting and then deleting commits only the deletion.
  State().pending.writes.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::DeleteAll() {
  NoteChange();
  State().values.clear();
  // Earlier unsaved writes are discarded with the rest, while writes made after this collect in
  // the new set. A wait already running keeps its start time.
  State().pending = PrefsChanges{true, {}};
}

PrefsStatus Prefs::Save() {
  PrefsState& s = State();
  if (s.pending.Empty()) return {};
  PrefsStatus status = s.backend->Commit(s.pending);
  if (!status.ok()) {
    Log::Error("Prefs: save failed, changes kept for the next save: " + status.error);
    return status;
  }
  // Reached only after a successful commit; clearing any earlier would lose the changes a failed
  // save must retry.
  s.pending = PrefsChanges{};
  return status;
}

bool Prefs::HasUnsavedChanges() { return !State().pending.Empty(); }

PrefsStatus Prefs::Open(const std::filesystem::path& dataDir) {
  // Releases the current file before anything else, since the same one may be opened again.
  // Unsaved changes are dropped even if the steps below fail.
  Close();
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) return FallBackToMemory("cannot create " + dataDir.string() + ": " + ec.message());
  const std::filesystem::path file = dataDir / kFileName;
  SqliteOpenResult opened = SqliteBackend::Open(file);
  if (opened.damaged) {
    const MoveAsideResult moved = MoveDamagedFileAside(file);
    if (!moved.ok())
      return FallBackToMemory("the store " + file.string() + " is damaged (" + opened.error +
                              ") and could not be moved aside: " + moved.error);
    Log::Error("Prefs: the store " + file.string() + " is damaged (" + opened.error +
               "); moved it aside to " + moved.aside.string() + " and started a fresh store");
    // Tried once more only: if the fresh store fails as well, the check below falls back to
    // memory.
    opened = SqliteBackend::Open(file);
  }
  if (!opened.backend)
    return FallBackToMemory("cannot use " + file.string() + " (" + opened.error + ")");
  UseBackend(std::move(opened.backend), std::move(opened.entries));
  return {};
}

void Prefs::UseMemory() { UseBackend(std::make_unique<MemoryBackend>()); }

void Prefs::UseBackend(std::unique_ptr<PrefsBackend> backend,
                       std::map<std::string, PrefValue, std::less<>> entries) {
  PrefsState& s = State();
  s.backend = std::move(backend);
  s.values = std::move(entries);
  s.pending = PrefsChanges{};
  HookApplicationEvents();
}

void Prefs::Close() {
  PrefsState& s = State();
  // Replacing the backend destroys the old one. The listeners stay registered and find nothing
  // pending until the next change.
  s.backend = std::make_unique<MemoryBackend>();
  s.values.clear();
  s.pending = PrefsChanges{};
}

std::vector<PrefEntry> Prefs::Entries() {
  std::vector<PrefEntry> entries;
  entries.reserve(State().values.size());
  for (const auto& [key, value] : State().values) entries.push_back({key, value});
  return entries;
}

std::string Prefs::Location() { return State().backend->Location(); }

}  // namespace platform
