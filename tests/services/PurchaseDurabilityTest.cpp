// Purchases against the real files the game keeps: the save and the store's record in one data
// folder, across restarts, a lost record and a full disk.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/PurchaseLedger.h"
#include "services/IAPManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class PurchaseDurabilityTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::path(::testing::TempDir()) /
              ("purchase-durability-" + std::to_string(::getpid())) / info->name();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  void TearDown() override {
    Prefs::UseMemory();
    IAPManager::storeDataDirectory.clear();
    ServicesTest::TearDown();
    if (mounted_) ::umount(dataDir.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(dataDir.parent_path(), ignored);
  }

  // A launch of the game over the data folder: the save opened, the store started.
  void Launch() {
    Runtime::Reset();
    ASSERT_TRUE(Prefs::Open(dataDir).ok());
    IAPManager::storeDataDirectory = dataDir;
    iap = Spawn<IAPManager>("IAP");
    Runtime::RunFrames(3);
  }
  // The process ends without another save (a kill, or a disk that stays full).
  void Kill() {
    Prefs::Close();
    Runtime::Reset();
  }
  void BuyCash1() {
    iap->BuyCash1();
    Runtime::RunFrames(3);
  }
  // A tmpfs of `bytes` over the data folder, or false where this machine cannot mount one.
  bool MountSmallDisk(std::size_t bytes) {
    const std::string size = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", dataDir.c_str(), "tmpfs", 0, size.c_str()) != 0) return false;
    mounted_ = true;
    return true;
  }
  // Writes to a filler file until the disk refuses more.
  void FillDisk() {
    std::FILE* filler = std::fopen((dataDir / "filler").c_str(), "ab");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }

  std::filesystem::path dataDir;
  Ref<IAPManager> iap;

 private:
  bool mounted_ = false;
};

TEST_F(PurchaseDurabilityTest, APurchaseAfterTheStoreRecordWasDeletedPays) {
  Launch();
  BuyCash1();
  ASSERT_EQ(Saved::Get(keys::Cash), 250000);
  Kill();
  std::filesystem::remove(PurchaseLedgerFile::PathIn(dataDir));
  Launch();
  ASSERT_EQ(Saved::Get(keys::Cash), 250000);
  BuyCash1();
  EXPECT_EQ(Saved::Get(keys::Cash), 500000) << "a new transaction, never one granted before";
  EXPECT_FALSE(Log::Contains("granted before"));
}

TEST_F(PurchaseDurabilityTest, APackAtTheWalletsLimitStopsThere) {
  Launch();
  Saved::Set(keys::Cash, INT_MAX - 1000);
  Saved::Set(keys::Diamond, INT_MAX - 5);
  BuyCash1();
  iap->BuyDiamondPack4();
  Runtime::RunFrames(3);
  EXPECT_EQ(Saved::Get(keys::Cash), INT_MAX);
  EXPECT_EQ(Saved::Get(keys::Diamond), INT_MAX);
  Kill();
  Launch();
  EXPECT_EQ(Saved::Get(keys::Cash), INT_MAX) << "saved at the limit, not wrapped";
}

TEST_F(PurchaseDurabilityTest, APurchaseOnAFullDiskIsDeliveredAgainAtTheNextStart) {
  if (!MountSmallDisk(2 * 1024 * 1024)) GTEST_SKIP() << "cannot mount a scratch tmpfs here";
  Launch();
  FillDisk();
  iap->BuyCash1();
  // The store writes its record down at once, on its reserve; the disk is full again before
  // the grant.
  EXPECT_TRUE(Log::Contains("takes its reserve"));
  FillDisk();
  Runtime::RunFrames(3);
  EXPECT_TRUE(Log::Contains("granted but not saved; left pending"));
  EXPECT_EQ(IAPManager::Client()->OpenTransactions().size(), 1u) << "the store keeps it open";
  Kill();  // the disk is still full: nothing of the grant reached the save

  std::filesystem::remove(dataDir / "filler");
  Launch();
  EXPECT_EQ(Saved::Get(keys::Cash), 250000) << "delivered again at the start, granted once";
  EXPECT_TRUE(IAPManager::Client()->OpenTransactions().empty());
  Kill();
  Launch();
  EXPECT_EQ(Saved::Get(keys::Cash), 250000);
  EXPECT_TRUE(IAPManager::Client()->OpenTransactions().empty());
}

TEST_F(PurchaseDurabilityTest, AGrantSavedLaterInTheRunIsNotGrantedAgain) {
  if (!MountSmallDisk(2 * 1024 * 1024)) GTEST_SKIP() << "cannot mount a scratch tmpfs here";
  Launch();
  FillDisk();
  iap->BuyCash1();
  FillDisk();
  Runtime::RunFrames(3);
  ASSERT_EQ(IAPManager::Client()->OpenTransactions().size(), 1u);
  std::filesystem::remove(dataDir / "filler");
  ASSERT_TRUE(Prefs::Save().ok());  // room again: a later save of the run carries the grant
  Kill();
  Launch();
  EXPECT_EQ(Saved::Get(keys::Cash), 250000);
  EXPECT_TRUE(Log::Contains("granted before"));
  EXPECT_TRUE(IAPManager::Client()->OpenTransactions().empty());
}

}  // namespace
}  // namespace game::tests
