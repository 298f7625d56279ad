// The value encoding and the bounded reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rooms/Messages.h"

namespace {

using namespace platform::rooms;
using platform::Quaternion;
using platform::Vector3;

// Finish also fails on leftover bytes, so this catches a reader that takes fewer bytes than the
// writer put out, even when the value itself looks right.
Value RoundTrip(const Value& v) {
  WireWriter w;
  w.Val(v);
  WireReader r(w.bytes());
  Value out = r.Val();
  EXPECT_TRUE(r.Finish()) << WireErrorName(r.error());
  return out;
}

TEST(Wire, EveryTypeRoundTripsAndKeepsItsType) {
  Table inner;
  inner.Set("level", Value(std::int32_t{3}));
  inner.Set("camber", Value(3.0f));
  // The int 1 and the float 1.0 are both here because a lost type tag would show up only as a
  // changed type. The last rows nest a table inside an array, which sends the reader through
  // itself.
  const Value cases[] = {
      Value(true),
      Value(std::int32_t{-7}),
      Value(std::int32_t{1}),
      Value(1.0f),
      Value("FF8000FF"),
      Value(""),
      Value(Vector3{1.5f, -2, 3}),
      Value(Quaternion{0, 0.7071f, 0, 0.7071f}),
      Value(inner),
      Value(Array{Value(inner), Value(std::int32_t{0}), Value("x")}),
  };
  for (const Value& v : cases) {
    Value back = RoundTrip(v);
    EXPECT_EQ(back.type(), v.type()) << ValueTypeName(v.type());
    EXPECT_TRUE(back == v) << ValueTypeName(v.type());
  }
}

TEST(Wire, AnIntNeverEqualsAFloatOfTheSameNumber) {
  EXPECT_FALSE(Value(std::int32_t{1}) == Value(1.0f));
  Value back = RoundTrip(Value(std::int32_t{1}));
  // The As calls return a pointer that is null when the value holds another type, so these two
  // lines show which type came back.
  EXPECT_NE(back.AsInt(), nullptr);
  EXPECT_EQ(back.AsFloat(), nullptr);
}

// Builds a frame by hand: a tagged value.
Bytes Frame(std::initializer_list<std::uint8_t> bytes) { return Bytes(bytes); }

// Each round opens a table with one entry, and the value of that entry is whatever the next round
// writes. A depth of 2 gives table, 1, "k", table, 1, "k", then the closing bool, so depth counts
// the tables and not the bool inside them.
Bytes NestedTables(int depth) {
  WireWriter w;
  for (int i = 0; i < depth; ++i) {
    w.U8(static_cast<std::uint8_t>(ValueType::Table));
    w.U8(1);
    w.String("k");
  }
  w.U8(static_cast<std::uint8_t>(ValueType::Bool));
  w.U8(1);
  return w.Take();
}

TEST(Wire, TheReaderRejectsBadInput) {
  WireWriter longString;
  longString.U8(static_cast<std::uint8_t>(ValueType::String));
  longString.String(std::string(limits::kMaxStringBytes + 1, 'a'));
  WireWriter manyEntries;
  manyEntries.U8(static_cast<std::uint8_t>(ValueType::Array));
  manyEntries.U8(limits::kMaxEntries + 1);
  // The loop runs to kMaxEntries inclusive and so writes as many values as the count byte claims.
  // The frame is complete and only its count is wrong.
  for (std::size_t i = 0; i <= limits::kMaxEntries; ++i) manyEntries.Val(Value(true));
  // Written piece by piece so that the frame really carries the key "a" twice.
  WireWriter duplicate;
  duplicate.U8(static_cast<std::uint8_t>(ValueType::Table));
  duplicate.U8(2);
  duplicate.String("a");
  duplicate.Val(Value(true));
  duplicate.String("a");
  duplicate.Val(Value(false));
  // The writer encodes values that are not finite without complaint; it is the reader that refuses
  // them.
  WireWriter nan;
  nan.Val(Value(std::numeric_limits<float>::quiet_NaN()));
  WireWriter infinity;
  infinity.Val(Value(Vector3{0, std::numeric_limits<float>::infinity(), 0}));

  struct Case {
    const char* name;
    Bytes frame;
    WireError expected;
  };
  // A string is its tag, a two-byte length with the low byte first, then the text: 0x10 0x00
  // claims 16 bytes where one follows. 0xC3 0x28 starts a two-byte character without a
  // continuation byte, and 0xC0 0xAF spells "/" in two bytes where one is enough. The huge count
  // has no entries behind it yet must give TooManyEntries and not Truncated, which shows that the
  // count is checked before an entry is read.
  const Case cases[] = {
      {"empty", {}, WireError::Truncated},
      {"unknown tag", Frame({0x63}), WireError::BadTag},
      {"none tag", Frame({0x00}), WireError::BadTag},
      {"bool of 2", Frame({0x01, 0x02}), WireError::BadBool},
      {"short int", Frame({0x02, 0x01, 0x02}), WireError::Truncated},
      {"string past the end", Frame({0x04, 0x10, 0x00, 'a'}), WireError::Truncated},
      {"oversized string", longString.Take(), WireError::StringTooLong},
      {"bad utf-8", Frame({0x04, 0x02, 0x00, 0xC3, 0x28}), WireError::BadUtf8},
      {"overlong utf-8", Frame({0x04, 0x02, 0x00, 0xC0, 0xAF}), WireError::BadUtf8},
      {"too many entries", manyEntries.Take(), WireError::TooManyEntries},
      {"deep table", NestedTables(limits::kMaxDepth + 1), WireError::TooDeep},
      {"duplicate key", duplicate.Take(), WireError::DuplicateKey},
      {"NaN", nan.Take(), WireError::NotFinite},
      {"infinite vector", infinity.Take(), WireError::NotFinite},
      {"huge count claim", Frame({0x08, 0xFF}), WireError::TooManyEntries},
  };
  for (const Case& c : cases) {
    WireReader r(c.frame);
    r.Val();
    EXPECT_EQ(r.error(), c.expected) << c.name << ": " << WireErrorName(r.error());
  }
  // Just inside the bound still reads.
  Bytes deepestFrame = NestedTables(limits::kMaxDepth);
  WireReader deepest(deepestFrame);
  deepest.Val();
  EXPECT_TRUE(deepest.Finish());
}

TEST(Wire, MessagesRoundTripAndRejectWrongFrames) {
  cmsg::Rpc rpc{101, "RPCProperties", CallTarget::BufferedOthers, Array{Value(Table{})}};
  Bytes frame = Encode(ClientMessage{rpc});
  auto back = DecodeClient(frame);
  ASSERT_TRUE(back.has_value());
  const auto& r = std::get<cmsg::Rpc>(*back);
  EXPECT_EQ(r.viewId, 101);
  EXPECT_EQ(r.name, "RPCProperties");
  EXPECT_EQ(r.target, CallTarget::BufferedOthers);

  WireError error = WireError::None;
  Bytes trailing = frame;
  trailing.push_back(0);
  EXPECT_FALSE(DecodeClient(trailing, &error));
  EXPECT_EQ(error, WireError::TrailingBytes);
  // The frame ends with the empty table's entry count, so losing one byte leaves a tag with
  // nothing after it.
  Bytes cut(frame.begin(), frame.end() - 1);
  EXPECT_FALSE(DecodeClient(cut, &error));
  EXPECT_EQ(error, WireError::Truncated);
  Bytes badTarget = frame;
  // The target follows the message type (1 byte), the view id (4), the name length (2) and the
  // name. With the 13 letters of "RPCProperties" that is index 20, and 9 is no valid target.
  badTarget[1 + 4 + 2 + r.name.size()] = 9;
  EXPECT_FALSE(DecodeClient(badTarget, &error));
  EXPECT_EQ(error, WireError::BadTag);
  // The size is judged before the contents, so the filler bytes do not matter.
  EXPECT_FALSE(DecodeClient(Bytes(limits::kMaxFrameBytes + 1, 1), &error));
  EXPECT_EQ(error, WireError::TooLarge);
  // Message types past either set do not decode.
  EXPECT_FALSE(DecodeClient(Bytes{0xF0}, &error));
  EXPECT_FALSE(DecodeServer(Bytes{0x00}, &error));
}

TEST(Wire, CheckValueAgreesWithTheReader) {
  // Wraps a bool in kMaxDepth + 1 tables, the same shape as the "deep table" frame above, so a
  // value can be refused before it is encoded for the same reason the reader would give.
  Value deep = Value(true);
  for (int i = 0; i < limits::kMaxDepth + 1; ++i) {
    Table t;
    t.Set("k", deep);
    deep = Value(t);
  }
  EXPECT_EQ(CheckValue(deep, 0), WireError::TooDeep);
  EXPECT_EQ(CheckValue(Value(std::string(limits::kMaxStringBytes + 1, 'x'))),
            WireError::StringTooLong);
  EXPECT_EQ(CheckValue(Value(std::nanf(""))), WireError::NotFinite);
  EXPECT_EQ(CheckValue(Value("ok")), WireError::None);
}

}  // namespace
