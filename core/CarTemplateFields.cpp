// Field lists of the car template components: one description serves loading and cloning.
#include "core/CarKeeper.h"
#include "core/CarTemplateExtras.h"
#include "core/LensFlaresArray.h"
#include "core/PartKeeperSimple.h"
#include "core/SpeedometerKeeper.h"
#include "core/StockCarProperties.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

// Gives the field lists through which a visitor reaches the data of the car template components.
// Each Fields method hands the visitor one member at a time, as a text name and a reference, so
// the same list can fill a member or read it. The methods share no state and call no base-class
// version. A new member needs its own line here, or loading and cloning pass over it. The quoted
// text is the name the stored data goes by, so a member can be renamed in C++ as long as its text
// stays.
void StockCarProperties::Fields(FieldVisitor& v) {
  Field(v, "carID", carID);
  // GetCurrentCarValues copies this into the hub's currentCarLevel, so the running game takes it
  // from the template and not from the car's saved record.
  Field(v, "requiredLevel", requiredLevel);
  Field(v, "price", price);
  Field(v, "diamondPrice", diamondPrice);
  Field(v, "realPrice", realPrice);
  Field(v, "priceUSD", priceUSD);
  Field(v, "stockColor", stockColor);
  Field(v, "stockBodySoftness", stockBodySoftness);
  Field(v, "stockRimColor", stockRimColor);
  Field(v, "stockCaliperColor", stockCaliperColor);
  Field(v, "stockWindowColor", stockWindowColor);
  Field(v, "stockRimSoftness", stockRimSoftness);
  Field(v, "stockRimMetallic", stockRimMetallic);
  Field(v, "stockTireSizeID", stockTireSizeID);
  Field(v, "stockRimID", stockRimID);
  Field(v, "stockCamber", stockCamber);
  Field(v, "stockSuspensionHeight", stockSuspensionHeight);
  Field(v, "stockFrontPositionX", stockFrontPositionX);
  Field(v, "stockRearPositionX", stockRearPositionX);
  Field(v, "stockTorque", stockTorque);
  Field(v, "stockTopSpeed", stockTopSpeed);
  Field(v, "stockHandling", stockHandling);
  Field(v, "stockGearDelay", stockGearDelay);
  Field(v, "stockOffroadAbility", stockOffroadAbility);
  Field(v, "stockLevelPointMultiplier", stockLevelPointMultiplier);
  Field(v, "stockCarViewDistance", stockCarViewDistance);
  Field(v, "weight", weight);
  Field(v, "carType", carType);
  Field(v, "fuelType", fuelType);
  // The spelling of this name is part of the data format: correcting the quoted text alone would
  // stop it matching templates written with the present one.
  Field(v, "headLensStrenght", headLensStrenght);
  Field(v, "tiresFirst", tiresFirst);
  Field(v, "rimsFirst", rimsFirst);
  Field(v, "LodRims", LodRims);
  Field(v, "driverObj", driverObj);
  Field(v, "handObj", handObj);
  Field(v, "steeringWheelObj", steeringWheelObj);
  Field(v, "speedometerObj", speedometerObj);
  Field(v, "newInterior", newInterior);
  Field(v, "offerPoint", offerPoint);
  Field(v, "adjustFrontLens", adjustFrontLens);
  Field(v, "stockTireType", stockTireType);
  Field(v, "stockTireTime", stockTireTime);
  Field(v, "stockDurability", stockDurability);
  Field(v, "stockTransmissionType", stockTransmissionType);
  Field(v, "stockAccelerationMenu", stockAccelerationMenu);
  Field(v, "stockTopSpeedMenu", stockTopSpeedMenu);
  Field(v, "stockHandlingMenu", stockHandlingMenu);
  Field(v, "electricLevel", electricLevel);
  Field(v, "stockBuildType", stockBuildType);
  Field(v, "stockCarAttraction", stockCarAttraction);
  Field(v, "stockFrontLightColor", stockFrontLightColor);
  Field(v, "stockRearLightColor", stockRearLightColor);
  Field(v, "aerodynamicMultiplier", aerodynamicMultiplier);
  Field(v, "name", name);
}

void CarKeeper::Fields(FieldVisitor& v) {
  Field(v, "hoodCameraTransform", hoodCameraTransform);
  Field(v, "insideCameraTransform", insideCameraTransform);
  Field(v, "shadowProjector", shadowProjector);
  Field(v, "ledProjector", ledProjector);
  Field(v, "skidAudioPitch", skidAudioPitch);
  // ApplyEnginePitch does nothing while this flag is false, even when the pitch table below is
  // filled.
  Field(v, "updateEnginePitch", updateEnginePitch);
  // The position in this table is the engine level, so the entries must keep their order: entry 0
  // serves level 0, and levels past the end take the last entry.
  Field(v, "enginePitch", enginePitch);
  Field(v, "headLensPivot", headLensPivot);
  Field(v, "rearLensPivot", rearLensPivot);
  Field(v, "wheelTransforms", wheelTransforms);
}

void PartKeeperSimple::Fields(FieldVisitor& v) {
  Field(v, "partsParentPosition", partsParentPosition);
  Field(v, "wheelPositions", wheelPositions);
  Field(v, "roofScoopPosition", roofScoopPosition);
}

void LensFlaresArray::Fields(FieldVisitor& v) {
  Field(v, "brakelights", brakelights);
  Field(v, "headlights", headlights);
  Field(v, "reverselights", reverselights);
  Field(v, "indicators", indicators);
  Field(v, "backlights", backlights);
}

void SpeedometerKeeper::Fields(FieldVisitor& v) {
  Field(v, "speedArrow", speedArrow);
  Field(v, "rpmArrow", rpmArrow);
}

// Single values, object references and vectors of references go through the same Field call, and
// the member's type decides how it is visited. PartKeeperSimple also uses the name wheelPositions,
// but each component has its own list, so the two stay separate.
void PartKeeper::Fields(FieldVisitor& v) {
  Field(v, "carPartNo", carPartNo);
  Field(v, "partsParent", partsParent);
  Field(v, "wheelPositions", wheelPositions);
  Field(v, "hoods", hoods);
  Field(v, "backBumpers", backBumpers);
  Field(v, "frontBumpers", frontBumpers);
  Field(v, "sidePanels", sidePanels);
  Field(v, "wideBodies", wideBodies);
  Field(v, "windows", windows);
  Field(v, "roofScoopsParent", roofScoopsParent);
}

void RimKeeper::Fields(FieldVisitor& v) {
  Field(v, "rimType", rimType);
  Field(v, "rims", rims);
}

void RoofController::Fields(FieldVisitor& v) { Field(v, "roofs", roofs); }
void SpoilerController::Fields(FieldVisitor& v) { Field(v, "spoilers", spoilers); }
void FrontController::Fields(FieldVisitor& v) { Field(v, "fronts", fronts); }

void MiscPartKeeper::Fields(FieldVisitor& v) {
  Field(v, "steeringWheel", steeringWheel);
  Field(v, "speedometerParent", speedometerParent);
}

void UpBarKeeper::Fields(FieldVisitor& v) {
  Field(v, "cashLabel", cashLabel);
  Field(v, "XPLabel", XPLabel);
  Field(v, "diamondLabel", diamondLabel);
  Field(v, "title", title);
  Field(v, "leagueNumber", leagueNumber);
  Field(v, "leagueTexture", leagueTexture);
}

// CarCustomization, declared next to this class, has no fields and therefore no list here.
void WideBodyProperties::Fields(FieldVisitor& v) { Field(v, "width", width); }

}  // namespace game
