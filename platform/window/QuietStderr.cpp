#include "platform/window/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
  return text;
}

bool StartsWithAny(const std::string& line, const std::vector<std::string>& prefixes) {
  for (const std::string& p : prefixes)
    if (line.compare(0, p.size(), p) == 0) return true;
  return false;
}

}  // namespace

QuietStderr::QuietStderr(std::vector<std::string> droppedPrefixes)
    : dropped_(std::move(droppedPrefixes)) {
  int ends[2];
  if (pipe(ends) != 0) return;
  // Both ends non-blocking: a library that writes more than the pipe holds loses the rest
  // instead of hanging the game, and the drain stops when the pipe is empty.
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    close(ends[0]);
    close(ends[1]);
    return;
  }
  close(ends[1]);
  readEnd_ = ends[0];
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  const std::string held = Drain(readEnd_);
  close(readEnd_);
  std::size_t start = 0;
  while (start < held.size()) {
    std::size_t end = held.find('\n', start);
    if (end == std::string::npos) end = held.size();
    const std::string line = held.substr(start, end - start);
    if (!StartsWithAny(line, dropped_)) std::fprintf(stderr, "%s\n", line.c_str());
    start = end + 1;
  }
}

}  // namespace platform
