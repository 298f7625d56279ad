// The entry prompt schedule and the interstitial gate, as tables over the entry counts.
#include <gtest/gtest.h>

#include "core/InterstitialGate.h"
#include "garage/EntryPrompts.h"

using namespace game;

namespace {

EntryPromptInputs Entry(int openedBefore, int openedThisProcess = 1) {
  EntryPromptInputs in;
  in.openedBefore = openedBefore;
  in.openedThisProcess = openedThisProcess;
  in.internetReachable = true;
  return in;
}

struct Row {
  int n;
  bool rating, social, rewarded;
  int premiumAsks;
};

// First entry of each launch, not premium, never asked, reachable, not followed.
constexpr Row kSchedule[] = {
    {0, false, false, false, 0}, {1, false, false, false, 0}, {2, false, true, false, 0},
    {3, true, true, false, 0},   {4, false, true, false, 0},  {5, false, true, false, 1},
    {7, false, true, false, 0},  {8, false, true, true, 0},   {12, false, true, true, 0},
    {13, false, true, false, 0}, {15, false, true, false, 1}, {16, false, true, true, 0},
    {20, false, true, true, 0},  {24, false, true, true, 0},  {25, false, true, false, 0},
    {28, false, true, false, 0}, {30, false, true, false, 1}, {50, false, true, false, 1},
    {51, false, true, false, 0},
};

}  // namespace

TEST(EntryPromptSchedule, TableOverTheEntryCount) {
  for (const Row& row : kSchedule) {
    SCOPED_TRACE(row.n);
    const EntryPrompts p = EntryPromptSchedule(Entry(row.n));
    EXPECT_EQ(p.rating, row.rating);
    EXPECT_EQ(p.socialButton, row.social);
    EXPECT_EQ(p.rewarded, row.rewarded);
    EXPECT_EQ(p.premiumAsks, row.premiumAsks);
    EXPECT_EQ(p.hideBankAdvisor, row.premiumAsks > 0);
  }
}

TEST(EntryPromptSchedule, SocialButtonNeedsTheInternetAndNoFollow) {
  EntryPromptInputs in = Entry(3);
  in.instagramFollowed = true;
  EXPECT_FALSE(EntryPromptSchedule(in).socialButton);
  in = Entry(3);
  in.internetReachable = false;
  EXPECT_FALSE(EntryPromptSchedule(in).socialButton);
  EXPECT_TRUE(EntryPromptSchedule(in).rating);  // the rating prompt does not need the internet
}

TEST(EntryPromptSchedule, PremiumPlayerGetsNoRewardedOffer) {
  EntryPromptInputs in = Entry(8);
  in.premium = true;
  EXPECT_FALSE(EntryPromptSchedule(in).rewarded);
}

TEST(EntryPromptSchedule, SecondEntryOfAProcessAsksForPremiumOnce) {
  struct Case {
    int n, openedThisProcess, askedPremium;
    bool premium;
    int premiumAsks;
  };
  const Case cases[] = {
      {8, 2, 0, false, 1},   // second entry, never asked
      {7, 2, 0, false, 0},   // below 8
      {8, 1, 0, false, 0},   // first entry of the process
      {8, 3, 0, false, 0},   // third entry
      {9, 2, 1, false, 0},   // asked before
      {15, 2, 0, false, 1},  // the date asks, which counts, so the second rule stays closed
      {15, 2, 0, true, 2},   // premium: the prompt does not count itself, both calls happen
      {30, 2, 3, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "n=" << c.n << " entry=" << c.openedThisProcess);
    EntryPromptInputs in = Entry(c.n, c.openedThisProcess);
    in.askedPremium = c.askedPremium;
    in.premium = c.premium;
    const EntryPrompts p = EntryPromptSchedule(in);
    EXPECT_EQ(p.premiumAsks, c.premiumAsks);
    EXPECT_EQ(p.hideBankAdvisor, c.premiumAsks > 0);
  }
  // n = 8 on the second entry: rewarded and premium both open.
  const EntryPrompts both = EntryPromptSchedule(Entry(8, 2));
  EXPECT_TRUE(both.rewarded);
  EXPECT_EQ(both.premiumAsks, 1);
}

TEST(BankAdvisor, FromTheSecondEntryWhileTheBankWasNeverOpened) {
  EXPECT_FALSE(BankAdvisorShown(1, false));
  EXPECT_TRUE(BankAdvisorShown(2, false));
  EXPECT_TRUE(BankAdvisorShown(5, false));
  EXPECT_FALSE(BankAdvisorShown(2, true));
}

TEST(InterstitialGate, ThresholdIsExclusiveAndRemoveAdsCloses) {
  struct Case {
    int removeAds;
    float noAdTime, threshold;
    bool open;
  };
  const Case cases[] = {{0, 60.0f, 60, false}, {0, 60.01f, 60, true}, {1, 500, 60, false},
                        {2, 61, 60, true},     {0, 21, 20, true},     {0, 119, 120, false}};
  for (const Case& c : cases)
    EXPECT_EQ(InterstitialGateOpen(c.removeAds, c.noAdTime, c.threshold), c.open)
        << c.removeAds << " " << c.noAdTime << " " << c.threshold;
}

TEST(InterstitialGate, GarageEntryNeverOnTheFirstEntryOfALaunch) {
  EXPECT_FALSE(GarageEntryInterstitialWanted(1, 0, 1000));
  EXPECT_TRUE(GarageEntryInterstitialWanted(2, 0, 61));
  EXPECT_FALSE(GarageEntryInterstitialWanted(2, 0, 59));
  EXPECT_FALSE(GarageEntryInterstitialWanted(3, 1, 1000));
}
