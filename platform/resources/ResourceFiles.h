#pragma once
// The files behind resource paths: <assets>/Resources/<path>.<extension>.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::resource_files {

// <assets>/Resources.
std::filesystem::path Root();
// The files for a checked resource path, .json first, then by extension; only regular files that
// really lie under Root() (a link out of it is skipped).
std::vector<std::filesystem::path> FilesFor(std::string_view path);
// The resource paths in a checked folder and below, sorted and without repeats.
std::vector<std::string> PathsIn(std::string_view folder);
// The whole file, or nothing when it cannot be read or is larger than the content size limit
// (`why` then says which: "cannot read the file", "the file is N bytes, over ...").
std::optional<std::string> Read(const std::filesystem::path& file, std::string* why = nullptr);
// "cannot read <label>", or "<label>: <why>" for a file refused by its size.
std::string Unread(const std::string& label, const std::string& why);
// The content size limit in bytes: the setting content.maxFileBytes, or its default when unset or
// not a whole number.
std::uintmax_t MaxFileBytes();
// "Resources/Cars/010.json", for messages.
std::string Label(const std::filesystem::path& file);
// The lower-case extension, ".json".
std::string Extension(const std::filesystem::path& file);
bool IsText(std::string_view extension);

}  // namespace platform::resource_files
