#pragma once
#include <string>

namespace citydrive {

// Every stored key as "key<TAB>type<TAB>value", sorted by key. Tabs, newlines and backslashes in
// keys and strings are escaped so each key stays on one line.
std::string FormatPrefsListing();

}  // namespace citydrive
