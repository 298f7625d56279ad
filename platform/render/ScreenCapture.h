#pragma once
// Screenshots to PNG files. A relative path is taken under the capture directory (the data
// directory, set by the program at start; the system temp directory until then); an absolute
// path must lie under the capture directory or the temp directory. Paths with ".." are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CaptureResult {
  std::filesystem::path file;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

class ScreenCapture {
 public:
  static CaptureResult CaptureScreenshot(std::string_view path);
  // Where `path` would be written, or why it may not be.
  static std::optional<std::filesystem::path> ResolvePath(std::string_view path,
                                                          std::string* why = nullptr);

  static void SetDirectory(std::filesystem::path directory);
  static const std::filesystem::path& Directory();
};

}  // namespace platform
