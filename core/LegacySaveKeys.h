#pragma once
// The keys of the older per-player save layout, read only by the legacy migration. Some names equal
// keys of the live layout, but the live game stores those under car id + key, never under the
// legacy prefixes, so the two never read each other's values.
#include <string_view>

#include "core/Prelude.h"

namespace game::legacy {

inline constexpr std::string_view PlayerNames = "PlayerNames";  // string array
inline constexpr std::string_view MyCarsID = "MyCarsID";        // after a player name
inline constexpr std::string_view MyCarsNo = "MyCarsNo";        // after a player name

// Copied per car from car id + car number + key to player name + car id + car number + key.
inline constexpr std::string_view kStringKeys[] = {
    "CurrentBackBumperID",
    "CurrentFrontBumperID",
    "CurrentHoodID",
    "CurrentSidePanelID",
    "CurrentWideBodyID",
    "CurrentSpoilerID",
    "CurrentRoofScoopID",
    "CurrentLedID",
    "CurrentBarID",
    "CurrentTireSizeID",
    "CurrentTireType",
    "CurrentRimID",
    "CurrentRimType",
    "CurrentTireSideID",
    "CurrentVinylType",
    "CurrentVinylName",
    "CurrentBuildType",
    "CurrentFrontWindowStickerType",
    "CurrentBackWindowStickerType",
    "CurrentSideWindowStickerType",
};

inline constexpr std::string_view kIntKeys[] = {
    "ElectricLevel",
    "CurrentEngineLevel",
    "CurrentTransmissionLevel",
    "CurrentGearLevel",
    "CurrentNOSLevel",
    "CurrentTurboLevel",
    "CurrentSuperchargerLevel",
    "CurrentSteeringLevel",
    "CurrentTireLevel",
    "CurrentSuspensionLevel",
    "CurrentBrakeLevel",
    "CurrentECULevel",
    "CurrentFuelTankLevel",
    "StockEngineLevel",
    "StockTransmissionLevel",
    "StockGearLevel",
    "StockNOSLevel",
    "StockTurboLevel",
    "StockSuperchargerLevel",
    "StockSteeringLevel",
    "StockTireLevel",
    "StockSuspensionLevel",
    "StockBrakeLevel",
    "StockECULevel",
    "StockFuelTankLevel",
};

inline constexpr std::string_view kFloatKeys[] = {
    "StockTorque",
    "StockTopSpeed",
    "StockHandling",
    "StockGearDelay",
    "CurrentVinylSoftness",
    "CurrentVinylMetallic",
    "CurrentSpoilerSoftness",
    "CurrentHoodSoftness",
    "CurrentRoofSoftness",
    "CurrentRoofScoopSoftness",
    "CurrentTrunkLidSoftness",
    "CurrentWideBodySoftness",
    "CurrentRearBumperSoftness",
    "CurrentFrontBumperSoftness",
    "CurrentDoorsSoftness",
    "CurrentSideSkirtsSoftness",
    "CurrentHoodInletSoftness",
    "CurrentCaliperSoftness",
    "CurrentBarSoftness",
    "CurrentSpoilerMetallic",
    "CurrentHoodMetallic",
    "CurrentRoofMetallic",
    "CurrentRoofScoopMetallic",
    "CurrentTrunkLidMetallic",
    "CurrentWideBodyMetallic",
    "CurrentRearBumperMetallic",
    "CurrentFrontBumperMetallic",
    "CurrentDoorsMetallic",
    "CurrentSideSkirtsMetallic",
    "CurrentHoodInletMetallic",
    "CurrentCaliperMetallic",
    "CurrentBarMetallic",
    "CurrentRimSoftness",
    "CurrentRimMetallic",
    "CurrentWeight",
    "CurrentSuspensionHeight",
    "CurrentCamber",
    "CurrentCarAttraction",
    "CurrentCarPointMultiplier",
    "StockCarViewDistance",
};

inline constexpr std::string_view kColorKeys[] = {
    "CurrentRearBumperColor", "CurrentFrontBumperColor", "CurrentSideSkirtsColor",
    "CurrentWideBodyColor",   "CurrentDoorsColor",       "CurrentHoodColor",
    "CurrentRoofColor",       "CurrentTrunkLidColor",    "CurrentSpoilerColor",
    "CurrentHoodInletColor",  "CurrentRoofScoopColor",   "CurrentCaliperColor",
    "CurrentLedColor",        "CurrentBarColor",         "CurrentRimColor",
    "CurrentVinylColor",      "CurrentFrontWindowColor", "CurrentRearWindowColor",
    "CurrentSideWindowColor", "CurrentFrontLightColor",  "CurrentRearLightColor",
};

// Set to "000" under the target prefix rather than copied.
inline constexpr std::string_view kStickerIdKeys[] = {
    "CurrentFrontWindowStickerID", "CurrentRearWindowStickerID", "CurrentSideWindowStickerID"};
inline constexpr std::string_view kStickerIdReset = "000";

}  // namespace game::legacy
