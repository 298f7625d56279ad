#pragma once
// Resource paths name files under assets/Resources without their extension: "CarPrefabs/010_Car".
// Paths may come from stored or peer data, so every load checks them first.
#include <string>
#include <string_view>

namespace platform {

// Empty when `path` is sound: relative, steps separated by '/', no empty, "." or ".." steps, no
// backslash, colon or control characters. A folder path may also be "" (all of Resources) and
// end with one '/'. Otherwise the reason.
std::string CheckResourcePath(std::string_view path, bool folder = false);

}  // namespace platform
