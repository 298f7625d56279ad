#pragma once
// What a rewarded video pays for, and how it ended. The value names are the reward-type texts of
// the analytics events.
#include <string_view>

#include "core/Prelude.h"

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

constexpr std::string_view Name(RewardType type) {
  switch (type) {
    case RewardType::Reward:
      return "Reward";
    case RewardType::Double:
      return "Double";
    case RewardType::EventCash:
      return "EventCash";
    case RewardType::EventDiamond:
      return "EventDiamond";
    case RewardType::Nitro:
      return "Nitro";
    case RewardType::DoubleOnline:
      return "DoubleOnline";
  }
  return "Reward";
}

}  // namespace game
