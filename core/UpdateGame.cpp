#include "core/UpdateGame.h"

#include <algorithm>
#include <string>

#include "core/LegacySaveKeys.h"
#include "core/StoredColor.h"
#include "core/StoredStringArray.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// Copies every key of the legacy car record from prefix `from` to prefix `to`; an absent source
// copies its type's default.
void CopyCarRecord(const std::string& from, const std::string& to) {
  for (std::string_view key : legacy::kStringKeys)
    Prefs::SetString(Join(to, key), Prefs::GetString(Join(from, key)));
  for (std::string_view key : legacy::kIntKeys)
    Prefs::SetInt(Join(to, key), Prefs::GetInt(Join(from, key)));
  for (std::string_view key : legacy::kFloatKeys)
    Prefs::SetFloat(Join(to, key), Prefs::GetFloat(Join(from, key)));
  for (std::string_view key : legacy::kColorKeys)
    StoredColor::Write(Join(to, key), StoredColor::Read(Join(from, key)));
  for (std::string_view key : legacy::kStickerIdKeys)
    Prefs::SetString(Join(to, key), legacy::kStickerIdReset);
}

}  // namespace

void UpdateGame::UpdateCareerCurrentCarBug() {
  for (const std::string& name : StoredStringArray::Read(legacy::PlayerNames)) {
    const auto ids = StoredStringArray::Read(Join(name, legacy::MyCarsID));
    const auto numbers = StoredStringArray::Read(Join(name, legacy::MyCarsNo));
    // The two lists pair up element by element; a car without its number is not migrated.
    if (ids.size() != numbers.size())
      Log::Warning("Legacy car lists of a player differ in length; migrating the paired cars only");
    const std::size_t cars = std::min(ids.size(), numbers.size());
    for (std::size_t k = 0; k < cars; ++k) {
      const std::string source = ids[k] + numbers[k];
      CopyCarRecord(source, name + source);
    }
  }
}

}  // namespace game
