#pragma once
// Replaces a file so that a crash leaves either the old or the new content, never a mix:
// the text goes to a temporary file beside it, is flushed to disk, then renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// False with `error` set when anything fails; the target is then untouched.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view text,
                         std::string* error);

}  // namespace platform
