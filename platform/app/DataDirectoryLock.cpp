/*
 * Holds at most one directory lock at a time, as an open descriptor with flock on it; Release
 * closes the descriptor to drop the lock and leaves the file in the folder.
 */
#include "platform/app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::DataDirectoryLock {
namespace {

struct Held {
  int fd = -1;
  std::filesystem::path dir;
};

Held& held() {
  static Held h;
  return h;
}

}  // namespace

Result Acquire(const std::filesystem::path& dataDir) {
  Held& h = held();
  if (h.fd >= 0 && h.dir == dataDir) return {Outcome::Locked, {}};
  const std::filesystem::path file = dataDir / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return {Outcome::Failed, file.string() + ": " + std::strerror(errno)};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as close may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return {Outcome::HeldElsewhere, {}};
    return {Outcome::Failed, file.string() + ": " + std::strerror(error)};
  }
  // The old lock goes only once the new one is held, so a failed Acquire leaves it in place.
  Release();
  h.fd = fd;
  h.dir = dataDir;
  return {Outcome::Locked, {}};
}

void Release() {
  Held& h = held();
  if (h.fd >= 0) ::close(h.fd);
  h = {};
}

}  // namespace platform::DataDirectoryLock
