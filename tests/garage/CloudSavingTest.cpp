// The cloud profile: one live instance kept across scene loads, a name made once per install, and
// a restore that writes exactly the four delivered values.
#include <gtest/gtest.h>

#include <set>

#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/scene/World.h"
#include "tests/garage/GarageTest.h"

namespace game::tests {

namespace {
// Creates cloud profile objects and checks which one stays alive, how its player name is made and
// when delivered copies reach the saved values. Creating the component already sets the instance
// and the name, while a runtime step is run before checking for activation or for the removal of a
// duplicate. Copies are handed over through the static DeliverCopies; UpdatePlayerPrefs then
// writes them directly, and SetGetValues does so only on a first connection with enabledCloud on.
Ref<CloudSaving> MakeProfile(const std::string& name = "CloudSaving") {
  return GameObject::Create(name)->AddComponent<CloudSaving>();
}
}  // namespace

class CloudSavingTest : public GarageTest {};

TEST_F(CloudSavingTest, FirstStartMakesAPlayerNameAndKeepsTheObjectAcrossLoads) {
  Ref<CloudSaving> profile = MakeProfile();
  ASSERT_TRUE(CloudSaving::Instance);
  EXPECT_EQ(CloudSaving::Instance, profile);
  const std::string name = profile->username;
  ASSERT_EQ(name.rfind("Player", 0), 0u);
  // Skips the six letters of "Player", leaving the number to check.
  const std::string digits = name.substr(6);
  ASSERT_FALSE(digits.empty());
  EXPECT_TRUE(digits == "0" || digits[0] != '0') << "no leading zeros: " << name;
  EXPECT_LT(std::stol(digits), 999999);
  EXPECT_EQ(Saved::Get(keys::CurrentCloudUser), name);
  EXPECT_EQ(profile->gameObject().scene(), &World::PersistentScene());
}

TEST_F(CloudSavingTest, NewInstallsDoNotShareAName) {
  // Each launch starts the game's random stream from the same seed; the name must not follow it.
  std::set<std::string> names;
  for (int install = 0; install < 3; ++install) {
    Runtime::Reset();
    names.insert(CloudSaving::NewUsername());
  }
  // Asks for more than one distinct name, not three, since random names may now and then coincide.
  EXPECT_GT(names.size(), 1u);
}

TEST_F(CloudSavingTest, ADuplicateDestroysItselfAndLeavesTheName) {
  Ref<CloudSaving> first = MakeProfile();
  const std::string name = first->username;
  Ref<CloudSaving> second = MakeProfile("CloudSaving (2)");
  Runtime::Step(1.0f / 60);
  // The local Ref turns false because its object was destroyed during the step; the first profile
  // and its name are untouched.
  EXPECT_FALSE(second);
  EXPECT_EQ(CloudSaving::Instance, first);
  EXPECT_EQ(first->username, name);
  EXPECT_EQ(Saved::Get(keys::CurrentCloudUser), name);
}

TEST_F(CloudSavingTest, StartMarksActivated) {
  Ref<CloudSaving> profile = MakeProfile();
  EXPECT_FALSE(profile->activated);
  Runtime::Step(1.0f / 60);
  EXPECT_TRUE(profile->activated);
}

TEST_F(CloudSavingTest, RestoreWritesOnlyDeliveredCopies) {
  Saved::Set(keys::Cash, 500);
  Saved::Set(keys::Diamond, 7);
  Ref<CloudSaving> profile = MakeProfile();
  // Nothing has been delivered yet, so the restore keeps the player's values and does not even
  // create the Premium key.
  profile->UpdatePlayerPrefs();
  EXPECT_EQ(Saved::Get(keys::Cash), 500);
  EXPECT_EQ(Saved::Get(keys::Diamond), 7);
  EXPECT_FALSE(Saved::Has(keys::Premium));

  // The order is cash, diamonds, premium, remove ads.
  CloudSaving::DeliverCopies(1200, 3, 1, 0);
  profile->UpdatePlayerPrefs();
  EXPECT_EQ(Saved::Get(keys::Cash), 1200);
  EXPECT_EQ(Saved::Get(keys::Diamond), 3);
  EXPECT_EQ(Saved::Get(keys::Premium), 1);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 0);
  EXPECT_TRUE(Log::Contains("CloudTest UpdatePlayerPrefs "));
}

TEST_F(CloudSavingTest, ConnectionSetsCloudEnabledOnceAndRestoresOnlyWhenAsked) {
  Ref<CloudSaving> profile = MakeProfile();
  // Copies are ready before connecting, so cash staying at 0 shows that the restore was held back
  // and not that there was nothing to restore.
  CloudSaving::DeliverCopies(99, 1, 0, 0);
  profile->SetGetValues();
  EXPECT_TRUE(profile->cloudInitialised);
  EXPECT_TRUE(profile->connected);
  EXPECT_EQ(Saved::Get(keys::CloudEnabled), 1);
  EXPECT_EQ(Saved::Get(keys::Cash), 0) << "enabledCloud is off: no automatic restore";
  EXPECT_TRUE(Log::Contains("CloudTest enabledCloud False"));

  CloudSaving::enabledCloud = true;
  profile->SetGetValues();  // already enabled: no restore either
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
}

TEST_F(CloudSavingTest, FirstConnectionWithAutomaticRestoreWritesTheCopies) {
  Ref<CloudSaving> profile = MakeProfile();
  // Set before the first connection, because once CloudEnabled is saved a later SetGetValues no
  // longer restores.
  CloudSaving::enabledCloud = true;
  CloudSaving::DeliverCopies(99, 1, 0, 1);
  profile->SetGetValues();
  EXPECT_EQ(Saved::Get(keys::Cash), 99);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 1);
}

}  // namespace game::tests
