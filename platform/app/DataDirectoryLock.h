#pragma once
// One game process per data folder: two would each charge and grant purchases and write the same
// save and store record. The lock is an advisory lock on a file in the folder, held until the
// process ends (the system drops it even after a kill, so a crash never leaves the folder locked).
#include <filesystem>
#include <string>

namespace platform::DataDirectoryLock {

inline constexpr const char* kFileName = "citydrive.lock";

enum class Outcome { Locked, HeldElsewhere, Failed };

struct Result {
  Outcome outcome = Outcome::Failed;
  std::string error;  // for Failed: why the lock file could not be used
};

// Takes the lock on `dataDir` for the rest of the process (a second call for the folder this
// process holds answers Locked again).
Result Acquire(const std::filesystem::path& dataDir);
// Lets go of the lock this process holds (tests).
void Release();

}  // namespace platform::DataDirectoryLock
