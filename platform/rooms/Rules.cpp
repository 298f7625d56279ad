/*
 * Judges and tidies what clients send before the server stores or relays it. Names are rebuilt
 * from valid UTF-8 without markup or hidden characters, both on their own and inside the tables of
 * a call. Property sizes are measured by really encoding them, and calls and streams are compared
 * with their catalogue entries. Nothing here keeps state between calls.
 */
#include "platform/rooms/Rules.h"

#include <algorithm>
#include <cmath>

namespace platform::rooms {

namespace {

// Length of the UTF-8 sequence starting with `c`, 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char c) {
  // The leading bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte such as
  // 0x80 passes none of the tests and gives 0.
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 0;
}

bool IsMarkup(char c) {
  return c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}';
}

// False for NaN, since comparisons with NaN are false.
bool InRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The code point of a valid UTF-8 sequence.
char32_t CodePoint(std::string_view seq) {
  // char may be signed, so each byte goes through unsigned char first. For C3 A9 the result is
  // (0x03 << 6) | 0x29 = 0xE9.
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(seq[i])); };
  switch (seq.size()) {
    case 1:
      return byte(0);
    case 2:
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
  }
}

// Characters that draw nothing themselves but change how the text around them reads: C0, DEL
// and C1 controls, the bidirectional embeddings, overrides, isolates and marks, zero-width
// spaces and joiners, line and paragraph separators and the byte-order mark.
bool IsHiddenControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

}  // namespace

// The limit counts code points, not bytes, and the result may be empty. " [Bob] " becomes "Bob":
// the space after the bracket is added, then trimmed at the end.
std::string CleanName(std::string_view name) {
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < name.size() && chars < limits::kMaxNameChars) {
    std::size_t len = SequenceLength(static_cast<unsigned char>(name[i]));
    // Skips one byte, not the claimed length, so a stray lead byte does not swallow the valid
    // characters after it.
    if (len == 0 || i + len > name.size() || !IsValidUtf8(name.substr(i, len))) {
      ++i;
      continue;
    }
    std::string_view seq = name.substr(i, len);
    i += len;
    // Comes before the space test, so a space behind dropped markup still counts as leading.
    if (IsHiddenControl(CodePoint(seq)) || (len == 1 && IsMarkup(seq[0]))) continue;
    if (out.empty() && seq == " ") continue;
    out += seq;
    ++chars;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::size_t RoomPropertiesBytes(const Table& properties, const std::vector<std::string>& lobbyKeys) {
  WireWriter w;
  w.Tab(properties);
  w.U8(static_cast<std::uint8_t>(lobbyKeys.size()));
  for (const std::string& key : lobbyKeys) w.String(key);
  return w.bytes().size();
}

std::size_t PlayerPropertiesBytes(const Table& properties) {
  WireWriter w;
  w.Tab(properties);
  return w.bytes().size();
}

bool IsPlausiblePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
    return false;
  // Leaves printable ASCII without the space and backslash. Bytes from 0x80 up fail whether char
  // is signed (they are negative) or not.
  for (char c : path)
    if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
  return true;
}

ErrorCode CheckRpcArguments(const RpcSpec& spec, const Array& args) {
  if (args.size() != spec.arguments.size()) return ErrorCode::BadArguments;
  // Types must match position by position; nothing is converted.
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i].type() != spec.arguments[i]) return ErrorCode::BadArguments;
  return ErrorCode::None;
}

void CleanNameEntries(const RpcSpec& spec, Array& args) {
  if (spec.nameKeys.empty()) return;
  for (Value& arg : args) {
    Table* t = arg.AsTable();
    if (!t) continue;
    for (std::size_t i = 0; i < t->size(); ++i) {
      for (const std::string& key : spec.nameKeys) {
        if (t->KeyAt(i) != key) continue;
        // Rewritten in place; a value under a name key that is not a string is left as it is.
        if (std::string* s = t->ValueAt(i).AsString()) *s = CleanName(*s);
      }
    }
  }
}

ErrorCode CheckStream(const StreamSchema& schema, const Array& values) {
  if (values.size() != schema.fields.size()) return ErrorCode::BadStream;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    StreamRole role = schema.fields[i];
    // Must come before the switch, whose cases dereference the typed pointers without a test.
    if (v.type() != StreamFieldType(role)) return ErrorCode::BadStream;
    bool good = true;
    switch (role) {
      case StreamRole::Flag:
        break;
      case StreamRole::Unit:
        good = InRange(*v.AsFloat(), 0.0f, 1.0f);
        break;
      case StreamRole::Signed:
        good = InRange(*v.AsFloat(), -1.0f, 1.0f);
        break;
      case StreamRole::Position: {
        const Vector3& p = *v.AsVector();
        float b = schema.worldBound;
        good = InRange(p.x, -b, b) && InRange(p.y, -b, b) && InRange(p.z, -b, b);
        break;
      }
      case StreamRole::Rotation: {
        const Quaternion& q = *v.AsQuaternion();
        // Summed in double, where squares of finite floats cannot overflow, so isfinite fails only
        // on infinite or NaN components. An all-zero quaternion fails the threshold; (0, 0, 0, 1)
        // gives 1 and passes.
        double len2 = double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w;
        good = std::isfinite(len2) && len2 > 1e-6;
        break;
      }
      case StreamRole::Velocity: {
        const Vector3& u = *v.AsVector();
        double speed2 = double(u.x) * u.x + double(u.y) * u.y + double(u.z) * u.z;
        // Squares are compared, so no root is needed, and NaN fails. With a maxSpeed of 10, (6, 8,
        // 0) gives 100 and just passes.
        good = speed2 <= double(schema.maxSpeed) * schema.maxSpeed;
        break;
      }
    }
    if (!good) return ErrorCode::BadStream;
  }
  return ErrorCode::None;
}

}  // namespace platform::rooms
