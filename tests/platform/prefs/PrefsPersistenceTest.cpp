/*
 * Checks when preference changes reach the disk: on an explicit save, on pause, quit or scene
 * change, and from running frames after a delay. These tests write, trigger a commit or leave it
 * out, then reopen the store so that what they read comes from the file. The last test uses a
 * backend that can be told to fail and checks that a failed save loses nothing.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

class PrefsPersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    Application::Reset();
    ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
  }
  void TearDown() override {
    Prefs::Close();
    Application::Reset();
  }
  // Closes without saving, so pending changes are dropped; tests rely on this to tell committed
  // values from those only held in memory.
  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir_.path()).ok());
  }

  test::TempDir dir_;
};

TEST_F(PrefsPersistenceTest, SavedWritesPersistAndUnsavedOnesAreLost) {
  EXPECT_EQ(Prefs::Location(), (dir_.path() / "prefs.db").string());
  Prefs::SetInt("Cash", 100);
  Prefs::SetString("CurrentCarID", "010");
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  ASSERT_TRUE(Prefs::Save().ok());
  EXPECT_FALSE(Prefs::HasUnsavedChanges());

  Prefs::SetInt("Cash", 999);
  Prefs::SetInt("Diamond", 5);
  Prefs::DeleteKey("CurrentCarID");
  Reopen();
  EXPECT_EQ(Prefs::GetInt("Cash"), 100);
  EXPECT_FALSE(Prefs::HasKey("Diamond"));
  EXPECT_EQ(Prefs::GetString("CurrentCarID"), "010");

  // An unsaved DeleteAll is lost as well.
  Prefs::DeleteAll();
  Reopen();
  EXPECT_EQ(Prefs::GetInt("Cash"), 100);
}

TEST_F(PrefsPersistenceTest, PauseQuitAndSceneChangeSave) {
  Prefs::SetInt("OnPause", 1);
  Application::SetPaused(true);
  // Written after the pause has already saved, so only a save on resuming could keep it.
  Prefs::SetInt("OnResume", 1);
  Application::SetPaused(false);  // resuming does not save
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("OnPause"));
  EXPECT_FALSE(Prefs::HasKey("OnResume"));

  Prefs::SetInt("OnSceneChange", 1);
  Application::NotifySceneChange();
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("OnSceneChange"));

  Prefs::SetInt("OnQuit", 1);
  Application::Quit();
  Reopen();
  EXPECT_TRUE(Prefs::HasKey("OnQuit"));
}

// Frames commit what changed within the autosave delay, in one go, without any explicit save:
// a kill between pauses loses at most that much.
TEST_F(PrefsPersistenceTest, TheFrameCommitsChangesWithinTheAutosaveDelay) {
  Runtime::Reset();
  constexpr float kFrame = 1.0f / 60;
  // The cast drops any fraction, so the frame counts below leave a few frames of margin around the
  // delay.
  const int delayFrames = static_cast<int>(Prefs::kAutosaveDelay / kFrame);
  Runtime::RunFrames(10, kFrame);
  EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "nothing to commit, nothing committed";

  Prefs::SetInt("Cash", 100);
  Runtime::RunFrames(delayFrames - 5, kFrame);
  Prefs::SetInt("Diamond", 5);  // joins the commit already waiting
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  // Cash has now waited delayFrames - 5 + 6 = delayFrames + 1 frames, but Diamond only 6. Both are
  // committed, so a later write does not restart the delay.
  Runtime::RunFrames(6, kFrame);
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  Prefs::DeleteKey("Cash");
  Runtime::RunFrames(delayFrames + 1, kFrame);
  EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "a deletion is a change too";

  // No explicit save was made, so the values read next were committed by frames.
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("Cash"));
  EXPECT_EQ(Prefs::GetInt("Diamond"), 5);
  Runtime::Reset();
}

// Fails every commit until told otherwise, like a full disk.
class FailingBackend : public MemoryBackend {
 public:
  // Keeps a reference to the flag, so the test can switch it after the backend has moved into the
  // store.
  explicit FailingBackend(bool& failing) : failing_(failing) {}
  PrefsStatus Commit(const PrefsChanges& changes) override {
    // Returns before the base class sees the changes, so a failed commit applies none of them.
    if (failing_) return PrefsStatus::Failure("disk full");
    return MemoryBackend::Commit(changes);
  }

 private:
  bool& failing_;
};

TEST_F(PrefsPersistenceTest, AFailedSaveKeepsTheChangesForTheNextSave) {
  bool failing = true;
  auto backend = std::make_unique<FailingBackend>(failing);
  // The store owns the backend after the move; this pointer is valid only while the store keeps
  // it.
  const FailingBackend* view = backend.get();
  Prefs::UseBackend(std::move(backend), {{"Old", PrefValue(std::int32_t{1})}});
  Prefs::DeleteKey("Old");
  Prefs::SetInt("New", 2);

  const PrefsStatus failed = Prefs::Save();
  EXPECT_FALSE(failed.ok());
  EXPECT_NE(failed.error.find("disk full"), std::string::npos);
  EXPECT_TRUE(Log::Contains("save failed"));
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(Prefs::GetInt("New"), 2);

  failing = false;
  // Nothing is written again in between, so this save must carry the same deletion and the same
  // new value.
  ASSERT_TRUE(Prefs::Save().ok());
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  EXPECT_FALSE(view->Committed().contains("Old"));
  EXPECT_EQ(view->Committed().at("New"), PrefValue(std::int32_t{2}));
}

}  // namespace
}  // namespace platform
