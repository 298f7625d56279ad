#pragma once
// Replaces a file so that a crash leaves either the old or the new content, never a mix:
// the text goes to a temporary file beside it, is flushed to disk, then renamed over the target.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// The error when anything fails (no space: std::errc::no_space_on_device); the target is then
// untouched and no temporary is left behind.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view text);

}  // namespace platform
