#pragma once
// The content check of the key and pad bindings (<assets>/input/bindings.json): the file loads,
// and every widget a binding holds is the name of some object in the scenes or templates, so a
// misspelt or removed widget never leaves a key doing nothing unseen.
#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace citydrive {

std::vector<platform::ContentError> CheckBindings(const std::filesystem::path& assets);

}  // namespace citydrive
