#pragma once
// Reads the entries of a table a peer sent, trusting none of them: an entry that is missing (a
// number), of another type, not a plain resource name or out of range takes a safe default, with
// one log line naming the key. A missing text reads empty without a line.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/rooms/Value.h"

namespace game {

class TableEntryReader {
 public:
  explicit TableEntryReader(const platform::rooms::Table& table) : table_(table) {}

  void Text(std::string_view key, std::string& out);
  // A text that goes into a resource path: letters, digits, '_' and '-', at most 32, or empty.
  void Name(std::string_view key, std::string& out);
  // A colour text, kept with "#" in front ("#" alone when missing).
  void Colour(std::string_view key, std::string& out);
  void Int(std::string_view key, std::int32_t& out, std::int32_t low = INT32_MIN,
           std::int32_t high = INT32_MAX);
  void Float(std::string_view key, float& out, float fallback = 0,
             float low = std::numeric_limits<float>::lowest(),
             float high = std::numeric_limits<float>::max());

  // Entries mended so far.
  int mended() const { return mended_; }

 private:
  enum class TextKind { Any, Name, Colour };
  void ReadText(std::string_view key, std::string& out, TextKind kind);
  void Mend(std::string_view key, std::string_view what);

  const platform::rooms::Table& table_;
  int mended_ = 0;
};

}  // namespace game
