#pragma once
// The car property table: the look and tuning every car in a room tells the other clients once,
// as one typed key-value table of 44 entries (the single argument of "RPCProperties"). A human
// player's car writes it from the stored record of the current car; a computer car fills the same
// fields from random choices and writes them the same way.
//
// The table comes from a peer, so reading it trusts nothing: an entry that is missing, of another
// type, not a plain resource name or outside the range the game can produce takes a safe default
// with one log line naming the key, and the rest of the table is still read.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/rooms/Value.h"

namespace game {

// The finish, part ids and colours of a car as its online components keep them. Colour entries
// hold "#" followed by the eight received hexadecimal digits, as the paint steps parse them.
struct CarFinishFields {
  float _currentBodySoftness = 0, _currentBodyMetallic = 0, _currentHoodSoftness = 0,
        _currentHoodMetallic = 0, _currentRoofSoftness = 0, _currentRoofMetallic = 0,
        _currentCaliperSoftness = 0, _currentCaliperMetallic = 0, _currentRimSoftness = 0,
        _currentRimMetallic = 0, _currentSpoilerSoftness = 0, _currentSpoilerMetallic = 0;
  std::string _currentHoodID, _currentRoofScoopID, _currentSpoilerID, _currentWindowStickerID,
      _currentTireSideID;
  std::string _currentBodyColor, _currentHoodColor, _currentRoofColor, _currentCaliperColor,
      _currentCarLedColor, _currentRimColor, _currentVinylColor, _currentWindowColor,
      _currentSpoilerColor;

  bool operator==(const CarFinishFields&) const = default;
};

// The table's values as a car's online component keeps them.
struct CarPropertyFields : CarFinishFields {
  std::string _carID, _userName;
  std::string _currentTireSizeID, _currentTireType, _currentRimID, _currentRimType;
  std::int32_t _currentEngineLevel = 0, _currentTransmissionLevel = 0, _currentNitroLevel = 0,
               _currentTurboLevel = 0, _currentTireLevel = 0, _currentSuspensionLevel = 0;
  float _currentCamberValue = 0, _currentSuspensionHeightValue = 0;
  std::int32_t _carLedEnabled = 0;
  std::string _currentVinylType, _currentVinylName;

  bool operator==(const CarPropertyFields&) const = default;
};

namespace CarPropertyTable {

inline constexpr std::size_t kEntries = 44;

// Bounds of what the game can send (the garage stores camber up to 15, computer cars draw up
// to 24); a peer's value outside them is brought inside.
inline constexpr std::int32_t kMaxUpgradeLevel = 20;
inline constexpr float kMaxCamber = 25;
// The finish a purchase writes, for a peer's finish that is missing or not a number.
inline constexpr float kDefaultSoftness = 0.97f;

// Eight upper-case hexadecimal digits, red, green, blue, alpha: each channel x 255, rounded to the
// nearest whole number with halves to even, clamped to 0..255.
std::string ColorText(Color c);
// The field form of a colour: "#" followed by its colour text.
std::string ColorField(Color c);
// Parses a colour field; false (and `out` untouched) when it is not an HTML colour.
bool ParseColorField(std::string_view field, Color& out);

// The local player's car from the stored record of `carID`, named `userName`.
CarPropertyFields FromStoredRecord(const std::string& carID, const std::string& userName);
// The table for `fields`: "ready" false first, then the 43 entries in the table's order, each of
// its type, colours without their "#".
platform::rooms::Table Write(const CarPropertyFields& fields);
// Reads a peer's table into `fields`, "ready" excepted, mending every bad entry as described
// above. Returns the number of entries that were mended.
int Read(const platform::rooms::Table& table, CarPropertyFields& fields);

// The table as one line for the debug log: {key=value, ...}, texts in quotes.
std::string Describe(const platform::rooms::Table& table);

}  // namespace CarPropertyTable
}  // namespace game
