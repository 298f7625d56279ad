/*
 * Decides from the counts and flags passed in which prompts an entry shows; nothing is stored
 * here, so keeping the counts is up to the caller.
 */
#include "garage/EntryPrompts.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array kRewardedEntries = {8, 12, 16, 20, 24};
constexpr std::array kPremiumEntries = {5, 15, 30, 50};

template <class List>
bool In(const List& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}
}  // namespace

EntryPrompts EntryPromptSchedule(const EntryPromptInputs& in) {
  const int n = in.openedBefore;
  EntryPrompts out;
  out.rating = n == 3;
  out.socialButton = n >= 2 && !in.instagramFollowed && in.internetReachable;
  out.rewarded = In(kRewardedEntries, n) && !in.premium;
  int asked = in.askedPremium;
  if (In(kPremiumEntries, n)) {
    ++out.premiumAsks;
    out.hideBankAdvisor = true;
    if (!in.premium) ++asked;  // the prompt counts itself before the next rule reads the count
  }
  // At n = 15 without premium and with no earlier asks, the rule above has already made asked 1,
  // so this one stays quiet and there is one ask, not two.
  if (n >= 8 && asked == 0 && in.openedThisProcess == 2) {
    ++out.premiumAsks;
    out.hideBankAdvisor = true;
  }
  return out;
}

bool BankAdvisorShown(int openedThisProcess, bool bankOpened) {
  return !bankOpened && openedThisProcess != 1;
}

}  // namespace game
