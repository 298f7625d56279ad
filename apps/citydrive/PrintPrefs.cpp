/*
 * Builds the whole listing in memory from the open store's entries, one line each, and leaves
 * printing to the caller, so Prefs must be open first.
 */
#include "apps/citydrive/PrintPrefs.h"

#include "platform/prefs/Prefs.h"

namespace citydrive {
namespace {

// Backslashes are doubled so the escapes stay unambiguous: a real tab becomes \t, while a
// backslash followed by t becomes \\t.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatPrefsListing() {
  std::string out;
  for (const platform::PrefEntry& e : platform::Prefs::Entries()) {
    out += Escape(e.key);
    out += '\t';
    out += platform::PrefTypeName(e.type());
    out += '\t';
    out += Escape(platform::FormatPrefValue(e.value));
    out += '\n';
  }
  return out;
}

}  // namespace citydrive
