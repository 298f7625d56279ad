/*
 * Carries one failure code through write, flush, sync, close and rename, and removes the temporary
 * on each failing path once it has been opened.
 */
#include "platform/store/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view text) {
  std::filesystem::path temp = target;
  temp += ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return {errno, std::generic_category()};
  // Cleared so that a short write which sets no errno reads as 0 below and becomes EIO.
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
            std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  int failure = ok ? 0 : errno;
  // Runs even after a failed write, to release the handle; its own error counts only when nothing
  // failed earlier.
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    if (failure == 0) failure = EIO;  // a short write that set no error
    std::remove(temp.c_str());
    return {failure, std::generic_category()};
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) std::remove(temp.c_str());
  return ec;
}

}  // namespace platform
