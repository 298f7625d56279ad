/*
 * Holds a reverb region's distances and preset as plain data, which Fields exposes by name to a
 * visitor, with ENUM_NAMES pairing each preset with its text.
 */
#pragma once
// A region with reverb (tunnels, garages): full inside minDistance, fading out to maxDistance.
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class ReverbPreset {
  Off,
  Generic,
  Room,
  Hallway,
  Cave,
  Arena,
  Hangar,
  City,
  Underwater,
  User
};

class AudioReverbZone final : public Behaviour {
  COMPONENT(AudioReverbZone)

 public:
  float minDistance = 10;
  float maxDistance = 15;
  ReverbPreset reverbPreset = ReverbPreset::Generic;

  // These strings are the names content uses, so renaming one breaks content that sets the field.
  void Fields(FieldVisitor& v) override {
    Field(v, "minDistance", minDistance);
    Field(v, "maxDistance", maxDistance);
    Field(v, "reverbPreset", reverbPreset);
  }
};

}  // namespace platform

// Stands outside the namespace, hence the full names. A preset added to the enum needs its pair
// here to have a text.
ENUM_NAMES(platform::ReverbPreset, {platform::ReverbPreset::Off, "Off"},
           {platform::ReverbPreset::Generic, "Generic"}, {platform::ReverbPreset::Room, "Room"},
           {platform::ReverbPreset::Hallway, "Hallway"}, {platform::ReverbPreset::Cave, "Cave"},
           {platform::ReverbPreset::Arena, "Arena"}, {platform::ReverbPreset::Hangar, "Hangar"},
           {platform::ReverbPreset::City, "City"},
           {platform::ReverbPreset::Underwater, "Underwater"},
           {platform::ReverbPreset::User, "User"})
