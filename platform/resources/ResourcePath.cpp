/*
 * Checks a resource path purely as text, without touching the disk, and returns the first reason
 * to refuse it.
 */
#include "platform/resources/ResourcePath.h"

namespace platform {

std::string CheckResourcePath(std::string_view path, bool folder) {
  // Only one slash goes: "Cars/" passes as "Cars", but "Cars//" still has an empty step.
  if (folder && path.ends_with('/')) path.remove_suffix(1);
  if (path.empty()) return folder ? "" : "the path is empty";
  // With a signed char, UTF-8 bytes above 0x7f would be negative and count as control characters.
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7f) return "it holds a control character";
    if (c == '\\') return "it holds a backslash (steps are separated by '/')";
    if (c == ':') return "it holds a colon";
  }
  if (path.front() == '/') return "it is absolute";
  std::size_t start = 0;
  // The bound includes size(): for the file path "Cars/" start reaches 5, and the empty last step
  // is caught.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view step = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (step.empty()) return "it has an empty step";
    if (step == "..") return "it climbs out with \"..\"";
    if (step == ".") return "it has a \".\" step";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return "";
}

}  // namespace platform
