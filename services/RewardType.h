#pragma once
// What a rewarded video pays for, and how it ended. The value names are the reward-type texts of
// the analytics events.
#include <string_view>

#include "core/Prelude.h"
#include "platform/text/EnumNames.h"

namespace game {

enum class Result : int { Displayed = 0, Finished = 1, Skipped = 2, Failed = 3 };

enum class RewardType : int {
  Reward = 0,
  Double = 1,
  EventCash = 2,
  EventDiamond = 3,
  Nitro = 4,
  DoubleOnline = 5
};

}  // namespace game

ENUM_NAMES(game::Result, {game::Result::Displayed, "Displayed"},
           {game::Result::Finished, "Finished"}, {game::Result::Skipped, "Skipped"},
           {game::Result::Failed, "Failed"})

ENUM_NAMES(game::RewardType, {game::RewardType::Reward, "Reward"},
           {game::RewardType::Double, "Double"}, {game::RewardType::EventCash, "EventCash"},
           {game::RewardType::EventDiamond, "EventDiamond"}, {game::RewardType::Nitro, "Nitro"},
           {game::RewardType::DoubleOnline, "DoubleOnline"})

namespace game {

constexpr std::string_view Name(RewardType type) { return platform::EnumNameOr(type, "Reward"); }
constexpr std::string_view Name(Result result) { return platform::EnumNameOr(result, "Failed"); }

}  // namespace game
