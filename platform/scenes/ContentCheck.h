#pragma once
// The content check: loads every template and resource under <assets>/Resources and builds every
// scene under <assets>/scenes (without making anything live), and reports each problem with its
// file, object path and field: a malformed file, an unknown component or field, a resource or
// template path that leads nowhere, a scene of the build list without a file, and a handler bound
// in data (a record with a "target" object and a "method" name) whose target has no such method.
// Method names are only known once every component type is registered: call it after the
// program's registration functions.
#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace platform {

std::vector<ContentError> CheckContent(const std::filesystem::path& assetsDirectory);

}  // namespace platform
