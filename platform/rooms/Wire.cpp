/*
 * Encodes values into a growing byte buffer and decodes them from a fixed span, with each write
 * method mirrored by a read method that takes the same fields in the same order. Nested values
 * recurse through Val, which writes or reads a one-byte type tag and passes tables and arrays on
 * to Tab and Arr. On the reading side each primitive goes through Need before touching the input,
 * and a failed read yields zero or empty. Results therefore mean something only once ok() has been
 * checked, and Finish belongs after the last field.
 */
#include "platform/rooms/Wire.h"

#include <cmath>
#include <cstring>

namespace platform::rooms {

std::string_view WireErrorName(WireError error) {
  switch (error) {
    case WireError::None:
      return "none";
    case WireError::Truncated:
      return "truncated frame";
    case WireError::TooLarge:
      return "frame too large";
    case WireError::BadTag:
      return "unknown type tag";
    case WireError::BadBool:
      return "bad bool";
    case WireError::StringTooLong:
      return "string too long";
    case WireError::BadUtf8:
      return "string not UTF-8";
    case WireError::NotFinite:
      return "float not finite";
    case WireError::TooManyEntries:
      return "too many entries";
    case WireError::TooDeep:
      return "nested too deep";
    case WireError::DuplicateKey:
      return "duplicate key";
    case WireError::TrailingBytes:
      return "trailing bytes";
  }
  return "unknown";
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length. A stray continuation byte such as
    // 0x80 matches no pattern, gets 0 and is refused.
    std::size_t len = c < 0x80           ? 1
                      : (c >> 5) == 0x6  ? 2
                      : (c >> 4) == 0xE  ? 3
                      : (c >> 3) == 0x1E ? 4
                                         : 0;
    if (len == 0 || i + len > s.size()) return false;
    // Drops the length marker bits, then each continuation byte adds six more: E2 82 AC goes 0x2,
    // 0x82, 0x20AC.
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by length. C0 80 decodes to 0, below the two-byte minimum 0x80, so it is
    // refused as overlong.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// Low byte first: 0x1234 goes out as 34 12.
void WireWriter::U16(std::uint16_t v) {
  U8(static_cast<std::uint8_t>(v));
  U8(static_cast<std::uint8_t>(v >> 8));
}

void WireWriter::U32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void WireWriter::F32(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  U32(bits);
}

// The length prefix counts bytes, not characters, and holds 16 bits, so the caller must pass at
// most 65535 bytes.
void WireWriter::String(std::string_view s) {
  U16(static_cast<std::uint16_t>(s.size()));
  out_.insert(out_.end(), s.begin(), s.end());
}

void WireWriter::Vec(const Vector3& v) {
  F32(v.x);
  F32(v.y);
  F32(v.z);
}

void WireWriter::Quat(const Quaternion& q) {
  F32(q.x);
  F32(q.y);
  F32(q.z);
  F32(q.w);
}

void WireWriter::Val(const Value& v) {
  // The tag is the enumerator's number, so renumbering ValueType or reordering the variant's
  // alternatives changes the encoding.
  U8(static_cast<std::uint8_t>(v.type()));
  switch (v.type()) {
    case ValueType::None:
      break;
    case ValueType::Bool:
      Bool(*v.AsBool());
      break;
    case ValueType::Int:
      I32(*v.AsInt());
      break;
    case ValueType::Float:
      F32(*v.AsFloat());
      break;
    case ValueType::String:
      String(*v.AsString());
      break;
    case ValueType::Vector:
      Vec(*v.AsVector());
      break;
    case ValueType::Quaternion:
      Quat(*v.AsQuaternion());
      break;
    case ValueType::Table:
      Tab(*v.AsTable());
      break;
    case ValueType::Array:
      Arr(*v.AsArray());
      break;
  }
}

// Keys carry no type tag; only the values do. Entries go out in insertion order, so two tables
// that compare equal may encode to different bytes.
void WireWriter::Tab(const Table& t) {
  U8(static_cast<std::uint8_t>(t.size()));
  for (std::size_t i = 0; i < t.size(); ++i) {
    String(t.KeyAt(i));
    Val(t.ValueAt(i));
  }
}

void WireWriter::Arr(const Array& a) {
  U8(static_cast<std::uint8_t>(a.size()));
  for (const Value& v : a) Val(v);
}

// An oversized frame latches its error before any read, so no field of it is decoded.
WireReader::WireReader(std::span<const std::uint8_t> in) : in_(in) {
  if (in.size() > limits::kMaxFrameBytes) Fail(WireError::TooLarge);
}

bool WireReader::Need(std::size_t n) {
  if (!ok()) return false;
  // pos_ never exceeds the input size, so this subtraction cannot wrap, whereas pos_ + n could for
  // a huge n.
  if (in_.size() - pos_ < n) {
    Fail(WireError::Truncated);
    return false;
  }
  return true;
}

std::uint8_t WireReader::U8() {
  if (!Need(1)) return 0;
  return in_[pos_++];
}

std::uint16_t WireReader::U16() {
  if (!Need(2)) return 0;
  std::uint16_t v = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

std::uint32_t WireReader::U32() {
  if (!Need(4)) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(in_[pos_ + i]) << (8 * i);
  pos_ += 4;
  return v;
}

float WireReader::F32() {
  std::uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, sizeof v);
  if (ok() && !std::isfinite(v)) {
    Fail(WireError::NotFinite);
    return 0;
  }
  return v;
}

bool WireReader::Bool() {
  std::uint8_t b = U8();
  if (b > 1) Fail(WireError::BadBool);
  return b == 1;
}

// The cap is tested before the remaining length: a prefix of 300 against a cap of 256 gives
// StringTooLong even in a short frame, and nothing is allocated.
std::string WireReader::String(std::size_t cap) {
  std::size_t n = U16();
  if (!ok()) return {};
  if (n > cap) {
    Fail(WireError::StringTooLong);
    return {};
  }
  if (!Need(n)) return {};
  std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
  pos_ += n;
  if (!IsValidUtf8(s)) {
    Fail(WireError::BadUtf8);
    return {};
  }
  return s;
}

// One read per statement fixes the order to x, y, z. If the input ends midway, the components
// already read keep their values and the rest are zero.
Vector3 WireReader::Vec() {
  Vector3 v;
  v.x = F32();
  v.y = F32();
  v.z = F32();
  return v;
}

Quaternion WireReader::Quat() {
  Quaternion q;
  q.x = F32();
  q.y = F32();
  q.z = F32();
  q.w = F32();
  return q;
}

// Gives 0 on failure, so callers reserve nothing and their loops do not run.
std::size_t WireReader::Count() {
  std::size_t n = U8();
  if (n > limits::kMaxEntries) Fail(WireError::TooManyEntries);
  return ok() ? n : 0;
}

// The depth grows by one on entering a table or array. From a top-level Val, four nested
// containers reach depth 4 and pass; a fifth gets depth 5 and fails with TooDeep.
Value WireReader::Val(int depth) {
  std::uint8_t tag = U8();
  if (!ok()) return {};
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Bool:
      return Value(Bool());
    case ValueType::Int:
      return Value(I32());
    case ValueType::Float:
      return Value(F32());
    case ValueType::String:
      return Value(String());
    case ValueType::Vector:
      return Value(Vec());
    case ValueType::Quaternion:
      return Value(Quat());
    case ValueType::Table:
      return Value(Tab(depth + 1));
    case ValueType::Array:
      return Value(Arr(depth + 1));
    // A None tag leaves the switch and fails as BadTag, just like an unknown number.
    case ValueType::None:
      break;
  }
  Fail(WireError::BadTag);
  return {};
}

Table WireReader::Tab(int depth) {
  Table t;
  if (depth > limits::kMaxDepth) {
    Fail(WireError::TooDeep);
    return t;
  }
  std::size_t n = Count();
  for (std::size_t i = 0; i < n && ok(); ++i) {
    std::string key = String(limits::kMaxKeyBytes);
    Value v = Val(depth);
    if (!ok()) break;
    // Must come before Set, which would silently replace the earlier value instead of reporting
    // the repeat.
    if (t.Find(key)) {
      Fail(WireError::DuplicateKey);
      break;
    }
    t.Set(std::move(key), std::move(v));
  }
  // Entries read before an error are thrown away, so a caller never gets half a table.
  return ok() ? t : Table{};
}

Array WireReader::Arr(int depth) {
  Array a;
  if (depth > limits::kMaxDepth) {
    Fail(WireError::TooDeep);
    return a;
  }
  std::size_t n = Count();
  // Count has already capped n at kMaxEntries, so the input cannot force a large allocation here.
  a.reserve(n);
  for (std::size_t i = 0; i < n && ok(); ++i) a.push_back(Val(depth));
  return ok() ? a : Array{};
}

// Leftover bytes are reported only if nothing failed earlier; otherwise the first error stands.
bool WireReader::Finish() {
  if (ok() && pos_ != in_.size()) Fail(WireError::TrailingBytes);
  return ok();
}

}  // namespace platform::rooms
