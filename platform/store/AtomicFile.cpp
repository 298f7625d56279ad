#include "platform/store/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace platform {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view text,
                         std::string* error) {
  std::filesystem::path temp = target;
  temp += ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = ok && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  if (std::fclose(file) != 0) ok = false;
  if (!ok) {
    if (error) *error = std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
