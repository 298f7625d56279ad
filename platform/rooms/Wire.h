#pragma once
// The byte encoding of values and messages (little-endian), and the bounded reader that decodes
// them. The reader never reads past its input, checks every count against the limits before it
// allocates, and latches the first error: once it fails every later read fails too.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/Value.h"
#include "platform/rooms/WireLimits.h"

namespace platform::rooms {

using Bytes = std::vector<std::uint8_t>;

enum class WireError : std::uint8_t {
  None = 0,
  Truncated,       // the frame ends inside a field
  TooLarge,        // the frame is longer than kMaxFrameBytes
  BadTag,          // unknown value type or message type
  BadBool,         // a bool byte other than 0 or 1
  StringTooLong,   // a string or key over its cap
  BadUtf8,         // a string that is not UTF-8
  NotFinite,       // a NaN or infinite float
  TooManyEntries,  // a table or array over kMaxEntries
  TooDeep,         // tables and arrays nested past kMaxDepth
  DuplicateKey,    // a table naming one key twice
  TrailingBytes,   // bytes left after the message
};

std::string_view WireErrorName(WireError error);

class WireWriter {
 public:
  void U8(std::uint8_t v) { out_.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  void String(std::string_view s);  // u16 length and bytes
  void Vec(const Vector3& v);
  void Quat(const Quaternion& q);
  // A tagged value.
  void Val(const Value& v);
  void Tab(const Table& t);
  void Arr(const Array& a);

  const Bytes& bytes() const { return out_; }
  Bytes Take() { return std::move(out_); }

 private:
  Bytes out_;
};

class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> in);

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  float F32();
  bool Bool();
  std::string String(std::size_t cap = limits::kMaxStringBytes);
  Vector3 Vec();
  Quaternion Quat();
  Value Val(int depth = 0);
  Table Tab(int depth = 0);
  Array Arr(int depth = 0);
  // A count prefix checked against kMaxEntries.
  std::size_t Count();

  bool ok() const { return error_ == WireError::None; }
  WireError error() const { return error_; }
  // Fails with TrailingBytes unless the whole input was read.
  bool Finish();
  void Fail(WireError e) {
    if (error_ == WireError::None) error_ = e;
  }

 private:
  bool Need(std::size_t n);

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  WireError error_ = WireError::None;
};

bool IsValidUtf8(std::string_view s);

}  // namespace platform::rooms
