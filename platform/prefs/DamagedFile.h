#pragma once
// A store file we cannot use is kept, never deleted: it is renamed to "<name>.damaged-<UTC time>",
// with its "-wal" and "-shm" companions renamed alongside so the copy stays readable as it was.
#include <filesystem>
#include <string>

namespace platform {

struct MoveAsideResult {
  std::filesystem::path aside;  // the new name of the main file
  std::string error;            // empty on success
  bool ok() const { return error.empty(); }
};

MoveAsideResult MoveDamagedFileAside(const std::filesystem::path& file);

}  // namespace platform
