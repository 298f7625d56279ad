#pragma once
// Holds back what a system library writes straight to stderr while this object lives, and passes
// on afterwards every line that does not start with one of the given prefixes. The sound back-end
// prints a page of "ALSA lib ..." lines on a machine without a sound card; the game says it in one.
#include <string>
#include <vector>

namespace platform {

class QuietStderr {
 public:
  explicit QuietStderr(std::vector<std::string> droppedPrefixes);
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  std::vector<std::string> dropped_;
  int saved_ = -1;    // the real stderr while redirected
  int readEnd_ = -1;  // the pipe that stands in for it
};

}  // namespace platform
