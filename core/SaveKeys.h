/*
 * Binds the spelling of a stored value to its type at compile time, so that Saved::Get and
 * Saved::Set pick the matching store call from the key alone. Fixed names are constants, names
 * built from an id come from functions that return an owned string, and per-car names are suffixes
 * that must go through For(carId) first, because a CarKey has no name member for Saved to use. The
 * two tables, kRecord and kGlobal, list the car suffixes and the fixed global keys for code that
 * walks them. They are filled by hand, and names built by the functions stand in neither.
 */
#pragma once
// Every key the game stores, with its type. Nothing else spells a key: callers name these.
// Absent keys read their type's default (SaveKey.h); the first-run and purchase values are written
// by the garage, not defaulted here.
#include <string>
#include <string_view>

#include "core/EventTypeOnline.h"
#include "core/SaveKey.h"

namespace game::keys {

// ---- Global keys -------------------------------------------------------------------------------
inline constexpr Key<int> GameStatus{"GameStatus"};  // 0 new install, 1 after the first-run set-up
// The quoted text, not the constant's name, is what reaches the store: changing it makes values
// already saved under the old spelling read as absent. A new fixed key also needs its own entry in
// kGlobal below.
inline constexpr Key<std::string> CurrentCarID{"CurrentCarID"};
// Saved::Add stops at the int range: 2147483600 plus 100 is stored as 2147483647. It has no floor
// at zero, so 50 plus -80 is stored as -30, and a spender has to compare price and balance first.
inline constexpr Key<int> Cash{"Cash"};
inline constexpr Key<int> Diamond{"Diamond"};
inline constexpr Key<int> Premium{"Premium"};
inline constexpr Key<int> RemoveAds{"RemoveAds"};
inline constexpr Key<int> CloudEnabled{"CloudEnabled"};
inline constexpr Key<std::string> CurrentCloudUser{"CurrentCloudUser"};
inline constexpr Key<std::string> CurrentPlayerName{"CurrentPlayerName"};  // never written
inline constexpr Key<int> LevelPoint{"LevelPoint"};
inline constexpr Key<int> Cup{"Cup"};                    // never written
inline constexpr Key<int> CareerStatus{"CareerStatus"};  // never written
inline constexpr Key<int> SP{"SP"};                      // never written
inline constexpr Key<int> CurrentEventLevel{"CurrentEventLevel"};
// An absent key reads 0, which is also the code for low; Saved::Has tells a level that was never
// stored from a chosen low.
inline constexpr Key<int> CurrentGraphicsLevel{"CurrentGraphicsLevel"};  // 0 low, 1 medium, 2 high
// Absent reads as empty text, which is neither of the two units, so a reader needs a branch for
// it.
inline constexpr Key<std::string> DistanceUnit{"DistanceUnit"};          // "KM" or "Mile"
inline constexpr Key<float> AudioVolume{"AudioVolume"};
// Absent reads 0.0, not a neutral 1, so a distance scaled by this before the first write comes out
// as 0. The same holds for GuiSizeMultiplier.
inline constexpr Key<float> CarViewDistanceMultiplier{"CarViewDistanceMultiplier"};
inline constexpr Key<float> GuiSizeMultiplier{"GuiSizeMultiplier"};
inline constexpr Key<float> ArrowSensitivity{"ArrowSensitivity"};
inline constexpr Key<float> SteeringWheelSensitivity{"SteeringWheelSensitivity"};
inline constexpr Key<float> TiltSensitivity{"TiltSensitivity"};
inline constexpr Key<int> CurrentControllerType{"CurrentControllerType"};  // 0 arrows, 1 wheel, 2 tilt
inline constexpr Key<int> CurrentGearShiftingType{"CurrentGearShiftingType"};  // 0 auto, 1 manual
// A separate entry from CurrentGearShiftingType: writing one leaves the other as it was.
inline constexpr Key<int> TempCurrentGearShiftingType{"TempCurrentGearShiftingType"};
inline constexpr Key<int> LastDragRace{"LastDragRace"};
inline constexpr Key<int> MusicOff{"MusicOff"};
// Not to be mixed up with CurrentControllerType, which is an int under another name.
inline constexpr Key<std::string> ControllerType{"ControllerType"};  // written, never read
inline constexpr Key<int> MainGarageOpenedNew{"MainGarageOpenedNew"};
inline constexpr Key<int> FreeroamOpenedCountForAd{"FreeroamOpenedCountForAd"};
inline constexpr Key<int> BankOpened{"BankOpened"};
inline constexpr Key<int> AskedPremium{"AskedPremium"};
inline constexpr Key<int> InstagramFollowed{"InstagramFollowed"};
inline constexpr Key<int> DeniedPermission{"DeniedPermission"};
inline constexpr Key<int> GDPR{"GDPR"};
inline constexpr Key<std::string> LastMap{"LastMap"};
// A single-precision sum, which Saved::Add does not clamp. Small steps vanish once the total is
// large: at 262144 neighbouring floats are 0.03125 apart, so adding 0.01 leaves the value
// unchanged.
inline constexpr Key<float> DriveKM{"DriveKM"};
inline constexpr Key<int> TotalWin{"TotalWin"};
inline constexpr Key<int> TotalLose{"TotalLose"};
inline constexpr Key<int> CurrentCompletedEventCount{"CurrentCompletedEventCount"};
// Kept as text, so absent reads as an empty string; code that parses it must take that as not yet
// set. The lower-case first letter is part of the stored spelling.
inline constexpr Key<std::string> offerTime{"offerTime"};
inline constexpr Key<std::string> lastDateTime{"lastDateTime"};
inline constexpr Key<std::string> lastTime{"lastTime"};
inline constexpr Key<std::string> DateInitialized{"DateInitialized"};
inline constexpr Key<std::string> firstCrossPromo{"firstCrossPromo"};
inline constexpr Key<std::string> firstCrossPromoGarage{"firstCrossPromoGarage"};
// The store's transaction ids of the last purchases granted, one per line: a purchase the store
// delivers again after a kill is answered without a second grant.
inline constexpr Key<std::string> GrantedTransactions{"GrantedTransactions"};

// ---- Global keys named after something ---------------------------------------------------------
inline NamedKey<int> MapUnlocked(std::string_view mapId) { return {"Map" + std::string(mapId)}; }
// Map id "3" gives "Map3BestScore", next to "Map3" for the unlock flag. The id is copied into a
// std::string first because a string_view cannot be joined to a literal with +.
inline NamedKey<int> MapBestScore(std::string_view mapId) {
  return {"Map" + std::string(mapId) + "BestScore"};
}
// A float, unlike the int best score of the same map, so the two go through different store calls.
inline NamedKey<float> MapTotalDrift(std::string_view mapId) {
  return {"Map" + std::string(mapId) + "TotalDrift"};
}
inline NamedKey<int> DiamondCollected(std::string_view diamondId) {
  return {"DiamondCollected" + std::string(diamondId)};
}
// The parts are joined with no separator, so type "Coin" with id "12" and type "Coin1" with id "2"
// both spell "Coin12". Types and ids have to be chosen so that no two pairs run together.
inline NamedKey<int> ItemCollected(std::string_view itemType, std::string_view itemId) {
  return {std::string(itemType) + std::string(itemId)};
}
inline NamedKey<int> DayReward(int day) { return {"day" + std::to_string(day) + "Reward"}; }

// Challenge level: the challenge record's event type, "Level", its event number ("TimeTrialLevel3").
inline NamedKey<int> ChallengeLevel(std::string_view eventType, std::string_view eventNo) {
  // The event number is used as text, exactly as given: "3" and "03" name two different entries.
  return {std::string(eventType) + "Level" + std::string(eventNo)};
}
// The online completion stems the statistic reads ("TimeTrialLevelOnline2"); nothing writes them.
inline NamedKey<int> OnlineChallengeLevel(std::string_view eventType, int n) {
  // The word "Online" keeps the name apart from ChallengeLevel: "TimeTrial" with 2 gives
  // "TimeTrialLevelOnline2" here and "TimeTrialLevel2" there.
  return {std::string(eventType) + "LevelOnline" + std::to_string(n)};
}
// Online level, inherited course variant and wins of an online event kind ("RaceLevel").
inline NamedKey<int> OnlineLevel(EventTypeOnline kind) { return {std::string(Name(kind)) + "Level"}; }
// The text returned by Name(kind) is part of the stored key, so respelling an event kind there
// would also detach its saved level, inherited variant and wins. For the kind spelled "Race" this
// gives "RaceLevelInherit".
inline NamedKey<int> OnlineLevelInherit(EventTypeOnline kind) {
  return {std::string(Name(kind)) + "LevelInherit"};
}
inline NamedKey<int> OnlineWinner(EventTypeOnline kind) {
  return {std::string(Name(kind)) + "Winner"};
}

// ---- Per-car keys named by the car id ----------------------------------------------------------
inline NamedKey<int> CarOwned(std::string_view carId) { return {std::string(carId)}; }
// Car "010" gives "010_v1", a separate entry from the bare "010" of CarOwned; setting one does not
// set the other.
inline NamedKey<int> CarOfferBought(std::string_view carId) { return {std::string(carId) + "_v1"}; }
// Gives "Car010TotalDrift", while car::TotalDrift.For("010") gives "010TotalDrift". These are two
// independent values, and only the second is reached by walking kRecord.
inline NamedKey<float> CarTotalDriftSaved(std::string_view carId) {
  return {"Car" + std::string(carId) + "TotalDrift"};
}
// The id comes last here, as in "driveBtn010", so code that looks for a car's entries by a leading
// id will not find this one.
inline NamedKey<int> DriveButtonPresses(std::string_view carId) {
  return {"driveBtn" + std::string(carId)};
}
inline NamedKey<int> OnlineButtonPresses(std::string_view carId) {
  return {"onlineBtn" + std::string(carId)};
}

// ---- The per-car record: car id + these names (car::CurrentRimID.For("010")) -------------------
namespace car {
// Strings.
inline constexpr CarKey<std::string> CurrentRimID{"CurrentRimID"};
// For("010") yields "010CurrentTireSizeID". The size id is text because its leading zero matters:
// the number 10 would not spell "010" again.
inline constexpr CarKey<std::string> CurrentTireSizeID{"CurrentTireSizeID"};  // "010" .. "070"
inline constexpr CarKey<std::string> CurrentTireType{"CurrentTireType"};
inline constexpr CarKey<std::string> CurrentRoofScoopID{"CurrentRoofScoopID"};
inline constexpr CarKey<std::string> CurrentSpoilerID{"CurrentSpoilerID"};
inline constexpr CarKey<std::string> CurrentTireSideID{"CurrentTireSideID"};
inline constexpr CarKey<std::string> CurrentWindowStickerID{"CurrentWindowStickerID"};
inline constexpr CarKey<std::string> CurrentVinylType{"CurrentVinylType"};  // "Plain", "Colorful"
inline constexpr CarKey<std::string> CurrentVinylName{"CurrentVinylName"};
inline constexpr CarKey<std::string> CurrentWindowStickerType{"CurrentWindowStickerType"};
inline constexpr CarKey<std::string> CurrentBuildType{"CurrentBuildType"};
inline constexpr CarKey<std::string> CurrentRimType{"CurrentRimType"};  // never written
inline constexpr CarKey<std::string> CurrentHoodID{"CurrentHoodID"};    // never written
// Integers.
inline constexpr CarKey<int> CurrentEngineLevel{"CurrentEngineLevel"};
// WriteStockCarRecord leaves the upgrade levels alone, so a car put back to its stock look keeps
// the levels it has.
inline constexpr CarKey<int> CurrentTransmissionLevel{"CurrentTransmissionLevel"};
inline constexpr CarKey<int> CurrentTurboLevel{"CurrentTurboLevel"};
inline constexpr CarKey<int> CurrentTireLevel{"CurrentTireLevel"};
inline constexpr CarKey<int> CurrentSuspensionLevel{"CurrentSuspensionLevel"};
inline constexpr CarKey<int> CurrentNitroLevel{"CurrentNitroLevel"};
inline constexpr CarKey<int> CarLedEnabled{"CarLedEnabled"};
// Floats.
inline constexpr CarKey<float> CurrentCamberValue{"CurrentCamberValue"};
inline constexpr CarKey<float> CurrentSuspensionHeightValue{"CurrentSuspensionHeightValue"};
// Absent reads 0, whereas the stock record writes 0.97 for the body, hood, roof, spoiler and
// caliper, so a car without a record does not show the stock finish.
inline constexpr CarKey<float> CurrentBodySoftness{"CurrentBodySoftness"};
inline constexpr CarKey<float> CurrentHoodSoftness{"CurrentHoodSoftness"};
inline constexpr CarKey<float> CurrentRoofSoftness{"CurrentRoofSoftness"};
inline constexpr CarKey<float> CurrentSpoilerSoftness{"CurrentSpoilerSoftness"};
inline constexpr CarKey<float> CurrentCaliperSoftness{"CurrentCaliperSoftness"};
inline constexpr CarKey<float> CurrentBodyMetallic{"CurrentBodyMetallic"};
inline constexpr CarKey<float> CurrentHoodMetallic{"CurrentHoodMetallic"};
inline constexpr CarKey<float> CurrentRoofMetallic{"CurrentRoofMetallic"};
inline constexpr CarKey<float> CurrentSpoilerMetallic{"CurrentSpoilerMetallic"};
inline constexpr CarKey<float> CurrentCaliperMetallic{"CurrentCaliperMetallic"};
// Rim softness and metallic start from the car's template, unlike the other painted parts, which
// start from constants shared between cars.
inline constexpr CarKey<float> CurrentRimSoftness{"CurrentRimSoftness"};
inline constexpr CarKey<float> CurrentRimMetallic{"CurrentRimMetallic"};
// Reads 0 until the stock record is written, and a product with it is then 0 as well.
inline constexpr CarKey<float> CurrentCarPointMultiplier{"CurrentCarPointMultiplier"};
inline constexpr CarKey<float> CurrentCarAttraction{"CurrentCarAttraction"};  // never written
inline constexpr CarKey<float> CurrentWeight{"CurrentWeight"};
inline constexpr CarKey<float> StockCarViewDistance{"StockCarViewDistance"};
inline constexpr CarKey<float> TotalDrive{"TotalDrive"};
inline constexpr CarKey<float> TotalDrift{"TotalDrift"};
inline constexpr CarKey<float> TotalJump{"TotalJump"};
// A best value has to be compared and then stored with Set; Saved::Add would turn it into a
// running total like TotalDrift.
inline constexpr CarKey<float> BestDrift{"BestDrift"};
inline constexpr CarKey<float> BestJump{"BestJump"};
// Stored colours.
inline constexpr CarKey<Color> CurrentBodyColor{"CurrentBodyColor"};
// A colour is one text entry holding four channels, so changing just the alpha means reading the
// colour, editing it and writing it back whole.
inline constexpr CarKey<Color> CurrentHoodColor{"CurrentHoodColor"};
inline constexpr CarKey<Color> CurrentRoofColor{"CurrentRoofColor"};
inline constexpr CarKey<Color> CurrentSpoilerColor{"CurrentSpoilerColor"};
inline constexpr CarKey<Color> CurrentCaliperColor{"CurrentCaliperColor"};
inline constexpr CarKey<Color> CurrentRimColor{"CurrentRimColor"};
inline constexpr CarKey<Color> CurrentVinylColor{"CurrentVinylColor"};
// Absent reads (0, 0, 0, 0), which has alpha 0, the same as a stored window colour with zero
// alpha.
inline constexpr CarKey<Color> CurrentWindowColor{"CurrentWindowColor"};  // alpha: transparency
// Not part of the stock record, so returning a car to stock leaves this colour and CarLedEnabled
// unchanged.
inline constexpr CarKey<Color> CurrentCarLedColor{"CurrentCarLedColor"};
// A key added to this record also needs an InfoOf entry in the table below; without it the code
// still compiles, but walkers skip the key.
inline constexpr CarKey<Color> CurrentWindowStickerColor{"CurrentWindowStickerColor"};

// The whole record, for code that walks it (tests, debugging, copying a car's look).
inline constexpr KeyInfo kRecord[] = {
    InfoOf(CurrentRimID), InfoOf(CurrentTireSizeID), InfoOf(CurrentTireType),
    InfoOf(CurrentRoofScoopID), InfoOf(CurrentSpoilerID), InfoOf(CurrentTireSideID),
    InfoOf(CurrentWindowStickerID), InfoOf(CurrentVinylType), InfoOf(CurrentVinylName),
    InfoOf(CurrentWindowStickerType), InfoOf(CurrentBuildType), InfoOf(CurrentRimType),
    InfoOf(CurrentHoodID),
    InfoOf(CurrentEngineLevel), InfoOf(CurrentTransmissionLevel), InfoOf(CurrentTurboLevel),
    InfoOf(CurrentTireLevel), InfoOf(CurrentSuspensionLevel), InfoOf(CurrentNitroLevel),
    InfoOf(CarLedEnabled),
    InfoOf(CurrentCamberValue), InfoOf(CurrentSuspensionHeightValue), InfoOf(CurrentBodySoftness),
    InfoOf(CurrentHoodSoftness), InfoOf(CurrentRoofSoftness), InfoOf(CurrentSpoilerSoftness),
    InfoOf(CurrentCaliperSoftness), InfoOf(CurrentBodyMetallic), InfoOf(CurrentHoodMetallic),
    InfoOf(CurrentRoofMetallic), InfoOf(CurrentSpoilerMetallic), InfoOf(CurrentCaliperMetallic),
    InfoOf(CurrentRimSoftness), InfoOf(CurrentRimMetallic), InfoOf(CurrentCarPointMultiplier),
    InfoOf(CurrentCarAttraction), InfoOf(CurrentWeight), InfoOf(StockCarViewDistance),
    InfoOf(TotalDrive), InfoOf(TotalDrift), InfoOf(TotalJump), InfoOf(BestDrift),
    InfoOf(BestJump),
    InfoOf(CurrentBodyColor), InfoOf(CurrentHoodColor), InfoOf(CurrentRoofColor),
    InfoOf(CurrentSpoilerColor), InfoOf(CurrentCaliperColor), InfoOf(CurrentRimColor),
    InfoOf(CurrentVinylColor), InfoOf(CurrentWindowColor), InfoOf(CurrentCarLedColor),
    InfoOf(CurrentWindowStickerColor),
};
}  // namespace car

// The fixed global keys.
inline constexpr KeyInfo kGlobal[] = {
    InfoOf(GameStatus), InfoOf(CurrentCarID), InfoOf(Cash), InfoOf(Diamond), InfoOf(Premium),
    InfoOf(RemoveAds), InfoOf(CloudEnabled), InfoOf(CurrentCloudUser), InfoOf(CurrentPlayerName),
    InfoOf(LevelPoint), InfoOf(Cup), InfoOf(CareerStatus), InfoOf(SP), InfoOf(CurrentEventLevel),
    InfoOf(CurrentGraphicsLevel), InfoOf(DistanceUnit), InfoOf(AudioVolume),
    InfoOf(CarViewDistanceMultiplier), InfoOf(GuiSizeMultiplier), InfoOf(ArrowSensitivity),
    InfoOf(SteeringWheelSensitivity), InfoOf(TiltSensitivity), InfoOf(CurrentControllerType),
    InfoOf(CurrentGearShiftingType), InfoOf(TempCurrentGearShiftingType), InfoOf(LastDragRace),
    InfoOf(MusicOff), InfoOf(ControllerType), InfoOf(MainGarageOpenedNew),
    InfoOf(FreeroamOpenedCountForAd), InfoOf(BankOpened), InfoOf(AskedPremium),
    InfoOf(InstagramFollowed), InfoOf(DeniedPermission), InfoOf(GDPR), InfoOf(LastMap),
    InfoOf(DriveKM), InfoOf(TotalWin), InfoOf(TotalLose), InfoOf(CurrentCompletedEventCount),
    InfoOf(offerTime), InfoOf(lastDateTime), InfoOf(lastTime), InfoOf(DateInitialized),
    InfoOf(firstCrossPromo), InfoOf(firstCrossPromoGarage), InfoOf(GrantedTransactions),
};

}  // namespace game::keys
