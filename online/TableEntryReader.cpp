/*
 * Reads single entries of a property table into the caller's fields, putting a substitute where an
 * entry is missing or has the wrong type and clamping numbers to their range. Corrections go
 * through Mend, which counts and logs them. A missing text is read as empty without being counted,
 * while a missing number counts.
 */
#include "online/TableEntryReader.h"

#include <algorithm>

#include "platform/app/Log.h"

namespace game {

using platform::rooms::Value;

namespace {

// An empty string passes, as all_of holds for no characters; a space, dot or slash fails.
bool PlainName(std::string_view s) {
  if (s.size() > 32) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

void TableEntryReader::Mend(std::string_view key, std::string_view what) {
  ++mended_;
  Log::Warning("Car property \"" + std::string(key) + "\": " + std::string(what));
}

void TableEntryReader::Text(std::string_view key, std::string& out) {
  ReadText(key, out, TextKind::Any);
}
void TableEntryReader::Name(std::string_view key, std::string& out) {
  ReadText(key, out, TextKind::Name);
}
void TableEntryReader::Colour(std::string_view key, std::string& out) {
  ReadText(key, out, TextKind::Colour);
}

void TableEntryReader::ReadText(std::string_view key, std::string& out, TextKind kind) {
  // A missing colour is "#" alone, which paints nothing.
  const std::string empty = kind == TextKind::Colour ? "#" : "";
  const Value* v = table_.Find(key);
  if (!v) {
    out = empty;
    return;
  }
  const std::string* s = v->AsString();
  if (!s) {
    out = empty;
    Mend(key, "not a text; read as empty");
    return;
  }
  if (kind == TextKind::Name && !PlainName(*s)) {
    out = empty;
    Mend(key, "not a plain name; read as empty");
    return;
  }
  // Colours are stored without the mark: "ff2100" is read as "#ff2100".
  out = kind == TextKind::Colour ? "#" + *s : *s;
}

void TableEntryReader::Int(std::string_view key, std::int32_t& out, std::int32_t low,
                           std::int32_t high) {
  const Value* v = table_.Find(key);
  const std::int32_t* i = v ? v->AsInt() : nullptr;
  if (!i) {
    // Zero is moved into the range: with limits 1 and 5 a missing entry reads as 1. std::clamp
    // requires low to be no greater than high.
    out = std::clamp(0, low, high);
    Mend(key, std::string(v ? "not an integer" : "missing") + "; read as " + std::to_string(out));
    return;
  }
  out = std::clamp(*i, low, high);
  if (out != *i) Mend(key, "out of range; read as " + std::to_string(out));
}

void TableEntryReader::Float(std::string_view key, float& out, float fallback, float low,
                             float high) {
  const Value* v = table_.Find(key);
  const float* f = v ? v->AsFloat() : nullptr;
  if (!f) {
    // The fallback is used as given, without clamping, so keeping it in range is up to the caller.
    out = fallback;
    Mend(key, std::string(v ? "not a float" : "missing") + "; read as " + std::to_string(out));
    return;
  }
  out = std::clamp(*f, low, high);
  if (out != *f) Mend(key, "out of range; read as " + std::to_string(out));
}

}  // namespace game
