/*
 * Turns room messages into frames and back, and vets values before they are sent. A frame is a tag
 * byte, the message's position in its variant plus one, followed by the fields in the order the
 * message's Io visits them. Encoding and decoding run that same Io with EncodeIo or DecodeIo, so
 * both sides agree on the layout. Decoding gathers errors in the reader and gives up the whole
 * message if one was recorded. The Check functions call each other to walk nested tables and
 * arrays under the same limits namespace.
 */
#include "platform/rooms/Messages.h"

#include <cmath>
#include <utility>

namespace platform::rooms {

std::string_view DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None:
      return "none";
    case DisconnectCause::ClientRequest:
      return "client request";
    case DisconnectCause::ServerShutdown:
      return "server shutdown";
    case DisconnectCause::VersionMismatch:
      return "protocol version mismatch";
    case DisconnectCause::MalformedFrame:
      return "malformed frame";
    case DisconnectCause::Flood:
      return "flood";
    case DisconnectCause::Misbehaving:
      return "too many refused requests";
    case DisconnectCause::ServerFull:
      return "server full";
    case DisconnectCause::ConnectionLost:
      return "connection lost";
    case DisconnectCause::ConnectFailed:
      return "connect failed";
    case DisconnectCause::GreetingTimeout:
      return "no greeting in time";
    case DisconnectCause::SendFailed:
      return "a message could not be sent";
    case DisconnectCause::AddressLimit:
      return "too many connections from this address";
    case DisconnectCause::AnswerTimeout:
      return "the server did not answer in time";
  }
  // Reached by a number outside the enum, such as a cause cast from an integer this build does not
  // name. The switch has no default, so compilers can warn when a new cause lacks a text.
  return "unknown";
}

namespace {

// Message-level tables and arrays sit one level down, so a value inside them starts at depth 1.
constexpr int kMessageDepth = 1;

// The parameters are non-const references only because Io is shared with DecodeIo, which assigns
// through them. Nothing here may change a field, since EncodeVariant casts const away from the
// caller's message.
struct EncodeIo {
  WireWriter& w;
  void I(std::int32_t& v) { w.I32(v); }
  void U8(std::uint8_t& v) { w.U8(v); }
  void U16(std::uint16_t& v) { w.U16(v); }
  void U32(std::uint32_t& v) { w.U32(v); }
  void B(bool& v) { w.Bool(v); }
  void S(std::string& v) { w.String(v); }
  void V(Vector3& v) { w.Vec(v); }
  void Q(Quaternion& v) { w.Quat(v); }
  void T(Table& v) { w.Tab(v); }
  void A(Array& v) { w.Arr(v); }
  void Strings(std::vector<std::string>& v) {
    // The count travels as one byte, so a list must hold at most 255 entries.
    w.U8(static_cast<std::uint8_t>(v.size()));
    for (const std::string& s : v) w.String(s);
  }
  void Records(std::vector<PlayerRecord>& v) {
    w.U8(static_cast<std::uint8_t>(v.size()));
    for (PlayerRecord& r : v) r.Io(*this);
  }
  template <class E>
  void Enum(E& e, int) {
    w.U8(static_cast<std::uint8_t>(e));
  }
  void Code(ErrorCode& c) { w.I32(static_cast<std::int32_t>(c)); }
};

// Reads go on after a failure without being checked one by one. The reader remembers the error and
// DecodeVariant drops the half-filled message.
struct DecodeIo {
  WireReader& r;
  void I(std::int32_t& v) { v = r.I32(); }
  void U8(std::uint8_t& v) { v = r.U8(); }
  void U16(std::uint16_t& v) { v = r.U16(); }
  void U32(std::uint32_t& v) { v = r.U32(); }
  void B(bool& v) { v = r.Bool(); }
  void S(std::string& v) { v = r.String(); }
  void V(Vector3& v) { v = r.Vec(); }
  void Q(Quaternion& v) { v = r.Quat(); }
  void T(Table& v) { v = r.Tab(kMessageDepth); }
  void A(Array& v) { v = r.Arr(kMessageDepth); }
  void Strings(std::vector<std::string>& v) {
    std::size_t n = r.Count();
    // The ok() test ends the loop at the first bad string instead of pushing entries for the rest
    // of the claimed count. These strings are property keys, hence the key limit.
    for (std::size_t i = 0; i < n && r.ok(); ++i) v.push_back(r.String(limits::kMaxKeyBytes));
  }
  void Records(std::vector<PlayerRecord>& v) {
    std::size_t n = r.Count();
    for (std::size_t i = 0; i < n && r.ok(); ++i) v.emplace_back().Io(*this);
  }
  template <class E>
  void Enum(E& e, int max) {
    // The byte is compared before the cast, so CallTarget with max 3 takes 0 to 3 and fails on 4.
    // The cast still runs then, but the message is discarded.
    std::uint8_t b = r.U8();
    if (b > max) r.Fail(WireError::BadTag);
    e = static_cast<E>(b);
  }
  // Codes are not range checked, so a receiver must cope with numbers ErrorCode does not name.
  void Code(ErrorCode& c) { c = static_cast<ErrorCode>(r.I32()); }
};

template <class Variant>
Bytes EncodeVariant(const Variant& m) {
  WireWriter w;
  // Hello, at index 0, gets tag 1 and cmsg::Rpc, at index 11, gets tag 12; tag 0 is never written.
  // Reordering or inserting variant members changes the tags and breaks peers built with the old
  // order.
  w.U8(static_cast<std::uint8_t>(m.index() + 1));
  EncodeIo io{w};
  std::visit([&](const auto& msg) { const_cast<std::decay_t<decltype(msg)>&>(msg).Io(io); }, m);
  return w.Take();
}

// Turns the runtime index into a compile-time one: the fold compares it with each I, and the
// single match builds that alternative in place and reads its fields. An index that matches none
// leaves the result empty.
template <class Variant, std::size_t... I>
std::optional<Variant> DecodeAt(std::size_t index, DecodeIo& io, std::index_sequence<I...>) {
  std::optional<Variant> out;
  ((index == I ? (void)(out.emplace(std::in_place_index<I>), std::get<I>(*out).Io(io)) : void()),
   ...);
  return out;
}

template <class Variant>
std::optional<Variant> DecodeVariant(std::span<const std::uint8_t> frame, WireError* error) {
  WireReader r(frame);
  std::uint8_t tag = r.U8();
  std::optional<Variant> out;
  // If the tag itself could not be read, the reader's own error is kept and the tag is not judged.
  if (r.ok()) {
    if (tag == 0 || tag > std::variant_size_v<Variant>) {
      r.Fail(WireError::BadTag);
    } else {
      DecodeIo io{r};
      out =
          DecodeAt<Variant>(tag - 1u, io, std::make_index_sequence<std::variant_size_v<Variant>>{});
      r.Finish();
    }
  }
  // Written on success too, and after Finish, so a problem found at the end of the frame is
  // reported as well.
  if (error) *error = r.error();
  if (!r.ok()) return std::nullopt;
  return out;
}

}  // namespace

Bytes Encode(const ClientMessage& m) { return EncodeVariant(m); }
Bytes Encode(const ServerMessage& m) { return EncodeVariant(m); }

std::optional<ClientMessage> DecodeClient(std::span<const std::uint8_t> frame, WireError* error) {
  return DecodeVariant<ClientMessage>(frame, error);
}

std::optional<ServerMessage> DecodeServer(std::span<const std::uint8_t> frame, WireError* error) {
  return DecodeVariant<ServerMessage>(frame, error);
}

// Depth is tested before the entries are visited, which bounds the recursion. A message's own
// table is at depth 1 and a table inside it at depth 2.
WireError CheckTable(const Table& t, int depth) {
  if (depth > limits::kMaxDepth) return WireError::TooDeep;
  if (t.size() > limits::kMaxEntries) return WireError::TooManyEntries;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::string& key = t.KeyAt(i);
    // Length comes first, so the UTF-8 scan never runs over an oversized key.
    if (key.size() > limits::kMaxKeyBytes) return WireError::StringTooLong;
    if (!IsValidUtf8(key)) return WireError::BadUtf8;
    if (WireError e = CheckValue(t.ValueAt(i), depth); e != WireError::None) return e;
  }
  return WireError::None;
}

namespace {
bool Finite(float f) { return std::isfinite(f); }
}  // namespace

WireError CheckArray(const Array& a, int depth) {
  if (depth > limits::kMaxDepth) return WireError::TooDeep;
  if (a.size() > limits::kMaxEntries) return WireError::TooManyEntries;
  for (const Value& x : a)
    if (WireError e = CheckValue(x, depth); e != WireError::None) return e;
  return WireError::None;
}

// Scalars are judged on their own and ignore depth; only a nested table or array adds a level. An
// empty value is refused as BadTag, and floats must be neither NaN nor infinite, in each component
// of a vector or quaternion.
WireError CheckValue(const Value& v, int depth) {
  switch (v.type()) {
    case ValueType::None:
      return WireError::BadTag;
    case ValueType::Bool:
    case ValueType::Int:
      return WireError::None;
    case ValueType::Float:
      return Finite(*v.AsFloat()) ? WireError::None : WireError::NotFinite;
    case ValueType::String:
      if (v.AsString()->size() > limits::kMaxStringBytes) return WireError::StringTooLong;
      return IsValidUtf8(*v.AsString()) ? WireError::None : WireError::BadUtf8;
    case ValueType::Vector: {
      const Vector3& x = *v.AsVector();
      return Finite(x.x) && Finite(x.y) && Finite(x.z) ? WireError::None : WireError::NotFinite;
    }
    case ValueType::Quaternion: {
      const Quaternion& q = *v.AsQuaternion();
      return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w) ? WireError::None
                                                                      : WireError::NotFinite;
    }
    case ValueType::Table:
      return CheckTable(*v.AsTable(), depth + 1);
    case ValueType::Array:
      return CheckArray(*v.AsArray(), depth + 1);
  }
  return WireError::BadTag;
}

}  // namespace platform::rooms
