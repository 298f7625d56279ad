/*
 * Turns a requested path into an allowed file location, reads the screen into a texture and writes
 * it out as PNG. ResolvePath runs before any pixel is read or directory made. Each failure is
 * logged and returned in the result's error text.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/app/Log.h"
#include "platform/app/Screen.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDirectory() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  // Without a usable temp directory, the working directory takes its place.
  return ec ? fs::path(".") : temp;
}

fs::path& Dir() {
  static fs::path dir = DefaultDirectory();
  return dir;
}

const bool kResetHook =
    (Runtime::AddResetHook("render.capture", [] { Dir() = DefaultDirectory(); }), true);

// Compares whole path parts, so "/data/shots2" is not under "/data/shots". Only dir is made
// canonical here; file must already be.
bool Under(const fs::path& file, const fs::path& dir) {
  fs::path base = fs::weakly_canonical(dir);
  auto [b, f] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  return b == base.end();
}

std::optional<fs::path> Refuse(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> ScreenCapture::ResolvePath(std::string_view path, std::string* why) {
  if (path.empty()) return Refuse(why, "empty path");
  if (std::any_of(path.begin(), path.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    return Refuse(why, "control character in path");
  fs::path given(path);
  // Has to look at the path as given, since weakly_canonical below folds ".." parts away.
  for (const fs::path& part : given)
    if (part == "..") return Refuse(why, "\"..\" in path");
  // Resolves links in the part of the path that exists and accepts a file not yet there, so the
  // directory test sees the real destination.
  fs::path file = fs::weakly_canonical(given.is_absolute() ? given : Dir() / given);
  if (!Under(file, Dir()) && !Under(file, DefaultDirectory()))
    return Refuse(why, "outside the data and temp directories");
  if (!file.has_filename()) return Refuse(why, "no file name");
  return file;
}

CaptureResult ScreenCapture::CaptureScreenshot(std::string_view path) {
  CaptureResult result;
  std::string why;
  std::optional<fs::path> file = ResolvePath(path, &why);
  if (!file) {
    result.error = "screenshot refused: " + why;
    Log::Error(result.error);
    return result;
  }
  result.file = *file;

  // ReadPixels takes its pixels from the active target, so the screen (null) is selected for the
  // read. The previous target is restored before the result is checked, which covers the failure
  // path too.
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::set_active(nullptr);
  Texture2D shot(Screen::Width(), Screen::Height());
  bool read = shot.ReadPixels({0, 0, float(Screen::Width()), float(Screen::Height())}, 0, 0);
  RenderTexture::set_active(previous);
  if (!read) {
    result.error = "screenshot: the screen could not be read";
    Log::Error(result.error);
    return result;
  }

  std::vector<std::uint8_t> png = shot.EncodeToPNG();
  std::error_code ec;
  // The error code is not examined: if the directory is missing, opening the file fails and the
  // stream test below reports it.
  fs::create_directories(file->parent_path(), ec);
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes the buffered bytes, so a late write error still shows in the test that
  // follows.
  out.close();
  if (!out) {
    result.error = "screenshot: could not write " + file->string();
    Log::Error(result.error);
    return result;
  }
  Log::Info("screenshot saved to " + file->string());
  return result;
}

void ScreenCapture::SetDirectory(fs::path directory) { Dir() = std::move(directory); }
const fs::path& ScreenCapture::Directory() { return Dir(); }

}  // namespace platform
