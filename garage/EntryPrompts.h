#pragma once
// What a garage entry opens, decided from the entry counts and the stored flags alone, so the
// schedule can be read (and tested) as a table. The garage entry carries the decisions out.
#include "core/Prelude.h"

namespace game {

struct EntryPromptInputs {
  int openedBefore = 0;       // stored "MainGarageOpenedNew" before this entry
  int openedThisProcess = 0;  // TheManager::mainGarageOpenedCount after this entry (1 = first)
  bool premium = false;
  int askedPremium = 0;  // stored "AskedPremium" before the schedule runs
  bool instagramFollowed = false;
  bool internetReachable = false;
};

struct EntryPrompts {
  bool rating = false;        // the "do you enjoy the game" prompt
  bool socialButton = false;  // the social-follow button slides in
  bool rewarded = false;      // the rewarded-video offer (opens only when a video is ready)
  int premiumAsks = 0;        // AskForPremium calls: by date and by the second-entry rule
  bool hideBankAdvisor = false;
};

EntryPrompts EntryPromptSchedule(const EntryPromptInputs& in);

// The bank advisor shows from the second garage entry of a process while the bank was never opened.
bool BankAdvisorShown(int openedThisProcess, bool bankOpened);

}  // namespace game
