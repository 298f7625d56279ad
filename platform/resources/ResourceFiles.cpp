/*
 * Finds the files behind resource paths, lists the paths a folder offers and reads file contents
 * up to a size limit. FilesFor and PathsIn join their argument to Root() as it stands, so callers
 * must run CheckResourcePath first; both then pass over names starting with a dot and files that
 * Inside refuses. A folder that cannot be opened gives an empty list, not an exception.
 */
#include "platform/resources/ResourceFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/app/Settings.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/Resources.h"

namespace platform::resource_files {
namespace fs = std::filesystem;
namespace {

// Unread recognises this reason by its text, so Read must return exactly this for a file it cannot
// open or read.
constexpr const char* kUnreadable = "cannot read the file";

constexpr std::string_view kTextExtensions[] = {".txt",  ".json", ".csv",  ".xml",
                                                ".html", ".htm",  ".yaml", ".md"};

// A real file inside the root, through any links.
bool Inside(const fs::path& file, const fs::path& root) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  // Resolving both paths first makes the comparison see where a link really leads.
  fs::path real = fs::weakly_canonical(file, ec);
  if (ec) return false;
  fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return false;
  // Compared step by step, not as text: with a root ending in "Resources", a file under
  // "Resources2" differs at that step and is refused.
  auto [rootEnd, realIt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
  return rootEnd == base.end();
}

bool Hidden(const fs::path& name) { return name.string().starts_with('.'); }

// "Cars/010.json" → "Cars/010", or nothing for names a resource path cannot hold.
std::optional<std::string> ResourcePathOf(const fs::path& relative) {
  // Only the last extension goes, as with stem() in FilesFor, so "Map.v2.json" is "Map.v2" in both
  // directions.
  fs::path stem = relative;
  stem.replace_extension();
  std::string path = stem.generic_string();
  if (!CheckResourcePath(path).empty()) return std::nullopt;
  return path;
}

}  // namespace

fs::path Root() { return Resources::AssetsDirectory() / "Resources"; }

std::string Extension(const fs::path& file) {
  std::string ext = file.extension().string();
  // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

bool IsText(std::string_view extension) {
  return std::find(std::begin(kTextExtensions), std::end(kTextExtensions), extension) !=
         std::end(kTextExtensions);
}

std::vector<fs::path> FilesFor(std::string_view path) {
  const fs::path root = Root();
  const fs::path wanted = root / fs::path(std::string(path));
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(wanted.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& file = it->path();
    if (file.stem() != wanted.filename() || Hidden(file.filename()) || !Inside(file, root))
      continue;
    files.push_back(file);
  }
  // Directory order is unspecified, so sorting makes the result repeatable: Body.json comes before
  // Body.csv although "c" sorts before "j".
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    bool aj = Extension(a) == ".json", bj = Extension(b) == ".json";
    return aj != bj ? aj : a.filename() < b.filename();
  });
  return files;
}

std::vector<std::string> PathsIn(std::string_view folder) {
  const fs::path root = Root();
  const fs::path dir = folder.empty() ? root : root / fs::path(std::string(folder));
  // Body.json and Body.png share one resource path, which the set keeps once.
  std::set<std::string> paths;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (Hidden(it->path().filename())) {
      // Without this the walk would go on into the hidden folder and list its files.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!Inside(it->path(), root)) continue;
    if (auto path = ResourcePathOf(it->path().lexically_relative(root))) paths.insert(*path);
  }
  return {paths.begin(), paths.end()};
}

std::string Unread(const std::string& label, const std::string& why) {
  return why == kUnreadable ? "cannot read " + label : label + ": " + why;
}

std::uintmax_t MaxFileBytes() {
  // The whole text must be digits: "-1", "12MB", an empty text and a number too large for the type
  // all fail, and the default is parsed instead.
  auto parse = [](std::string_view text, std::uintmax_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  };
  std::uintmax_t limit = 0;
  if (!parse(Settings::Get(SettingKey::ContentMaxFileBytes), limit))
    parse(SettingKey::kContentMaxFileBytesDefault, limit);
  return limit;
}

std::optional<std::string> Read(const fs::path& file, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Refused before reading: a huge file would take its whole size in memory and its time to parse.
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  const std::uintmax_t limit = MaxFileBytes();
  // A file exactly at the limit is read. When the size cannot be found, the open below decides, so
  // a missing file gets the unreadable message.
  if (!ec && size > limit)
    return fail("the file is " + std::to_string(size) + " bytes, over the content size limit of " +
                std::to_string(limit) + " (setting content.maxFileBytes)");
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(kUnreadable);
  std::ostringstream text;
  text << in.rdbuf();
  // Copying an empty file sets the fail state on text, not the bad state on in, so an empty file
  // yields an empty string rather than a failure.
  if (in.bad()) return fail(kUnreadable);
  return text.str();
}

std::string Label(const fs::path& file) {
  return (fs::path("Resources") / file.lexically_relative(Root())).generic_string();
}

}  // namespace platform::resource_files
