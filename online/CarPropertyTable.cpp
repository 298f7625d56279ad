/*
 * Carries a car's look and tuning between the saved record, a struct of fields and the table sent
 * to other clients. The sender goes through FromStoredRecord and then Write; the receiver calls
 * Read. Both Write and Read walk kRows, so key, type and order are set in one place and cannot
 * drift apart. Colours have a "#" in the fields and none in the table, and both directions must
 * keep to that.
 */
#include "online/CarPropertyTable.h"

#include <variant>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "online/TableEntryReader.h"
#include "platform/text/HtmlColor.h"

namespace game::CarPropertyTable {
namespace {

using platform::rooms::Table;
using platform::rooms::Value;
using F = CarPropertyFields;

// How an entry travels and how a peer's value of it is checked.
enum class Kind {
  Text,      // any text
  Resource,  // a text that names part of a resource path: a plain name or empty
  Level,     // an upgrade level, 0 .. kMaxUpgradeLevel
  Int,       // any 32-bit integer
  Camber,    // 0 .. kMaxCamber
  Height,    // any float: the builder clamps the ride height itself
  Finish,    // gloss or metallic, 0 .. 1
  Colour,    // colour text; the field keeps "#" in front
};

// The variant's alternative follows from the field's declared type and decides the type sent;
// `kind` decides how a received value is checked, so the two must fit: Level and Int go with
// integers, Camber, Height and Finish with floats. Members inherited from CarFinishFields convert
// to pointers into F, which lets one table cover both structs.
struct Row {
  std::string_view key;
  Kind kind;
  std::variant<std::string F::*, std::int32_t F::*, float F::*> field;
  float fallback = 0;  // for a float that is missing or of another type
};

// Rows 2 to 44 of the table, in the writer's and the reader's order ("ready" is row 1).
const Row kRows[] = {
    {"carID", Kind::Resource, &F::_carID},
    {"nickname", Kind::Text, &F::_userName},
    {"CurrentTireSizeID", Kind::Resource, &F::_currentTireSizeID},
    {"CurrentTireType", Kind::Resource, &F::_currentTireType},
    {"CurrentRimID", Kind::Resource, &F::_currentRimID},
    {"CurrentRimType", Kind::Text, &F::_currentRimType},
    {"CurrentEngineLevel", Kind::Level, &F::_currentEngineLevel},
    {"CurrentTransmissionLevel", Kind::Level, &F::_currentTransmissionLevel},
    {"CurrentNitroLevel", Kind::Level, &F::_currentNitroLevel},
    {"CurrentTurboLevel", Kind::Level, &F::_currentTurboLevel},
    {"CurrentTireLevel", Kind::Level, &F::_currentTireLevel},
    {"CurrentSuspensionLevel", Kind::Level, &F::_currentSuspensionLevel},
    {"CurrentCamberValue", Kind::Camber, &F::_currentCamberValue},
    {"CurrentSuspensionHeightValue", Kind::Height, &F::_currentSuspensionHeightValue},
    {"CarLedEnabled", Kind::Int, &F::_carLedEnabled},
    {"CurrentVinylType", Kind::Resource, &F::_currentVinylType},
    {"CurrentVinylName", Kind::Resource, &F::_currentVinylName},
    {"CurrentBodySoftness", Kind::Finish, &F::_currentBodySoftness, kDefaultSoftness},
    {"CurrentBodyMetallic", Kind::Finish, &F::_currentBodyMetallic},
    {"CurrentHoodSoftness", Kind::Finish, &F::_currentHoodSoftness, kDefaultSoftness},
    {"CurrentHoodMetallic", Kind::Finish, &F::_currentHoodMetallic},
    {"CurrentRoofSoftness", Kind::Finish, &F::_currentRoofSoftness, kDefaultSoftness},
    {"CurrentRoofMetallic", Kind::Finish, &F::_currentRoofMetallic},
    {"CurrentCaliperSoftness", Kind::Finish, &F::_currentCaliperSoftness, kDefaultSoftness},
    {"CurrentCaliperMetallic", Kind::Finish, &F::_currentCaliperMetallic},
    {"CurrentRimSoftness", Kind::Finish, &F::_currentRimSoftness, kDefaultSoftness},
    {"CurrentRimMetallic", Kind::Finish, &F::_currentRimMetallic},
    {"CurrentSpoilerSoftness", Kind::Finish, &F::_currentSpoilerSoftness, kDefaultSoftness},
    {"CurrentSpoilerMetallic", Kind::Finish, &F::_currentSpoilerMetallic},
    {"CurrentHoodID", Kind::Text, &F::_currentHoodID},
    {"CurrentRoofScoopID", Kind::Text, &F::_currentRoofScoopID},
    {"CurrentSpoilerID", Kind::Text, &F::_currentSpoilerID},
    {"CurrentWindowStickerID", Kind::Text, &F::_currentWindowStickerID},
    {"CurrentTireSideID", Kind::Text, &F::_currentTireSideID},
    {"CurrentBodyColor", Kind::Colour, &F::_currentBodyColor},
    {"CurrentHoodColor", Kind::Colour, &F::_currentHoodColor},
    {"CurrentRoofColor", Kind::Colour, &F::_currentRoofColor},
    {"CurrentCaliperColor", Kind::Colour, &F::_currentCaliperColor},
    {"CurrentCarLedColor", Kind::Colour, &F::_currentCarLedColor},
    {"CurrentRimColor", Kind::Colour, &F::_currentRimColor},
    {"CurrentVinylColor", Kind::Colour, &F::_currentVinylColor},
    {"CurrentWindowColor", Kind::Colour, &F::_currentWindowColor},
    {"CurrentSpoilerColor", Kind::Colour, &F::_currentSpoilerColor},
};
// 43 rows and "ready" make 44. A row added or removed without changing kEntries does not compile.
static_assert(std::size(kRows) + 1 == kEntries);

// Kept out of kRows because it has no field in CarPropertyFields; Write sets it by hand and Read
// passes it by.
constexpr std::string_view kReady = "ready";

}  // namespace

std::string ColorText(Color c) { return platform::ColorToHtmlRGBA(c); }

// Write takes this "#" off again. Opaque red is "#FF0000FF" in the field and "FF0000FF" in the
// table.
std::string ColorField(Color c) { return "#" + ColorText(c); }

bool ParseColorField(std::string_view field, Color& out) {
  return platform::TryParseHtmlColor(field, out);
}

// Each saved key is made for the given car by For(carID), so any car's record can be read, not
// just the current one. A new field needs a line here as well as a row in kRows, or it is sent
// with its initial value.
CarPropertyFields FromStoredRecord(const std::string& carID, const std::string& userName) {
  using namespace keys::car;
  CarPropertyFields f;
  f._carID = carID;
  f._userName = userName;
  f._currentTireSizeID = Saved::Get(CurrentTireSizeID.For(carID));
  f._currentTireType = Saved::Get(CurrentTireType.For(carID));
  f._currentRimID = Saved::Get(CurrentRimID.For(carID));
  f._currentRimType = Saved::Get(CurrentRimType.For(carID));
  // Numbers are taken as stored, without a range check; the limits are applied by Read on the
  // receiving side.
  f._currentEngineLevel = Saved::Get(CurrentEngineLevel.For(carID));
  f._currentTransmissionLevel = Saved::Get(CurrentTransmissionLevel.For(carID));
  f._currentNitroLevel = Saved::Get(CurrentNitroLevel.For(carID));
  f._currentTurboLevel = Saved::Get(CurrentTurboLevel.For(carID));
  f._currentTireLevel = Saved::Get(CurrentTireLevel.For(carID));
  f._currentSuspensionLevel = Saved::Get(CurrentSuspensionLevel.For(carID));
  f._currentCamberValue = Saved::Get(CurrentCamberValue.For(carID));
  f._currentSuspensionHeightValue = Saved::Get(CurrentSuspensionHeightValue.For(carID));
  // Stays an integer, as its row in the table is one, although it serves as a switch.
  f._carLedEnabled = Saved::Get(CarLedEnabled.For(carID));
  f._currentVinylType = Saved::Get(CurrentVinylType.For(carID));
  f._currentVinylName = Saved::Get(CurrentVinylName.For(carID));
  f._currentBodySoftness = Saved::Get(CurrentBodySoftness.For(carID));
  f._currentBodyMetallic = Saved::Get(CurrentBodyMetallic.For(carID));
  f._currentHoodSoftness = Saved::Get(CurrentHoodSoftness.For(carID));
  f._currentHoodMetallic = Saved::Get(CurrentHoodMetallic.For(carID));
  f._currentRoofSoftness = Saved::Get(CurrentRoofSoftness.For(carID));
  f._currentRoofMetallic = Saved::Get(CurrentRoofMetallic.For(carID));
  f._currentCaliperSoftness = Saved::Get(CurrentCaliperSoftness.For(carID));
  f._currentCaliperMetallic = Saved::Get(CurrentCaliperMetallic.For(carID));
  f._currentRimSoftness = Saved::Get(CurrentRimSoftness.For(carID));
  f._currentRimMetallic = Saved::Get(CurrentRimMetallic.For(carID));
  f._currentSpoilerSoftness = Saved::Get(CurrentSpoilerSoftness.For(carID));
  f._currentSpoilerMetallic = Saved::Get(CurrentSpoilerMetallic.For(carID));
  f._currentHoodID = Saved::Get(CurrentHoodID.For(carID));
  f._currentRoofScoopID = Saved::Get(CurrentRoofScoopID.For(carID));
  f._currentSpoilerID = Saved::Get(CurrentSpoilerID.For(carID));
  f._currentWindowStickerID = Saved::Get(CurrentWindowStickerID.For(carID));
  f._currentTireSideID = Saved::Get(CurrentTireSideID.For(carID));
  // Colours are saved as Color values and become text here, in the same "#" form that the paint
  // steps parse.
  f._currentBodyColor = ColorField(Saved::Get(CurrentBodyColor.For(carID)));
  f._currentHoodColor = ColorField(Saved::Get(CurrentHoodColor.For(carID)));
  f._currentRoofColor = ColorField(Saved::Get(CurrentRoofColor.For(carID)));
  f._currentCaliperColor = ColorField(Saved::Get(CurrentCaliperColor.For(carID)));
  f._currentCarLedColor = ColorField(Saved::Get(CurrentCarLedColor.For(carID)));
  f._currentRimColor = ColorField(Saved::Get(CurrentRimColor.For(carID)));
  f._currentVinylColor = ColorField(Saved::Get(CurrentVinylColor.For(carID)));
  f._currentWindowColor = ColorField(Saved::Get(CurrentWindowColor.For(carID)));
  f._currentSpoilerColor = ColorField(Saved::Get(CurrentSpoilerColor.For(carID)));
  return f;
}

Table Write(const CarPropertyFields& fields) {
  Table t;
  // Set before the loop so that it is the first entry, followed by the rows in the order of kRows.
  t.Set(std::string(kReady), Value(false));
  for (const Row& row : kRows) {
    std::string key(row.key);
    // get_if gives a pointer to the stored member pointer, or null for another type. Hence the two
    // steps in `fields.*(*text)`: first the member pointer, then the field it selects.
    if (auto text = std::get_if<std::string F::*>(&row.field)) {
      const std::string& s = fields.*(*text);
      // A colour field keeps its "#"; the wire carries the digits alone.
      t.Set(std::move(key),
            Value(row.kind == Kind::Colour && s.starts_with('#') ? s.substr(1) : s));
    } else if (auto i = std::get_if<std::int32_t F::*>(&row.field)) {
      // Sent as a 32-bit integer because the field is one. Changing a field's type changes the
      // type in the table, and Read at the other end expects the types to agree.
      t.Set(std::move(key), Value(fields.*(*i)));
    } else {
      // Only the float alternative is left at this point, so std::get cannot throw.
      t.Set(std::move(key), Value(fields.*std::get<float F::*>(row.field)));
    }
  }
  return t;
}

// Walks the rows and not the received entries, so a key without a row is never looked at and the
// order in which entries arrive does not matter.
int Read(const Table& table, CarPropertyFields& fields) {
  TableEntryReader read(table);
  for (const Row& row : kRows) {
    if (auto text = std::get_if<std::string F::*>(&row.field)) {
      std::string& out = fields.*(*text);
      // The kind picks the check. Resource texts go through Name because they become parts of a
      // resource path; plain Text accepts any string, so a field used to build a path must not be
      // given that kind.
      if (row.kind == Kind::Colour)
        read.Colour(row.key, out);
      else if (row.kind == Kind::Resource)
        read.Name(row.key, out);
      else
        read.Text(row.key, out);
    } else if (auto i = std::get_if<std::int32_t F::*>(&row.field)) {
      // Only levels are bounded, to 0 to 20. Other integers pass at any value, so code that uses
      // them has to cope with that, as a comparison with 1 does for the underglow.
      if (row.kind == Kind::Level)
        read.Int(row.key, fields.*(*i), 0, kMaxUpgradeLevel);
      else
        read.Int(row.key, fields.*(*i));
    } else {
      float& out = fields.*std::get<float F::*>(row.field);
      // Camber is limited to 0 to 25 and finishes to 0 to 1, while the ride height has no limits
      // here. The fallback comes from the row: 0.97 for a softness, 0 for the rest.
      if (row.kind == Kind::Camber)
        read.Float(row.key, out, row.fallback, 0, kMaxCamber);
      else if (row.kind == Kind::Finish)
        read.Float(row.key, out, row.fallback, 0, 1);
      else
        read.Float(row.key, out, row.fallback);
    }
  }
  // 0 means that every row was accepted as received. The fields are filled in either case.
  return read.mended();
}

// Meant for reading, not for parsing back: quotes inside a text are not escaped. An empty table
// gives "{}".
std::string Describe(const Table& table) {
  std::string out = "{";
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i) out += ", ";
    out += table.KeyAt(i) + "=";
    const Value& v = table.ValueAt(i);
    // Each As call gives null unless the value holds that type, so one branch applies. Floats
    // print with six decimals, 0.5 as 0.500000, and a value of another type shows only its type's
    // name.
    if (const std::string* s = v.AsString())
      out += "\"" + *s + "\"";
    else if (const bool* b = v.AsBool())
      out += *b ? "true" : "false";
    else if (const std::int32_t* n = v.AsInt())
      out += std::to_string(*n);
    else if (const float* f = v.AsFloat())
      out += std::to_string(*f);
    else
      out += "<" + std::string(platform::rooms::ValueTypeName(v.type())) + ">";
  }
  return out + "}";
}

}  // namespace game::CarPropertyTable
