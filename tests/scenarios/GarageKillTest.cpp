// A first run killed a few seconds in (no pause, no quit, no scene change) keeps its keys: the
// next launch is not a first run again.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "tests/platform/app/TempDir.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {
namespace {

constexpr float kSecondsBeforeKill = 3.0f;
constexpr int kMaxChildSeconds = 20;  // a child whose parent vanished stops by itself

class GarageKillTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}, {"020", 1200}});
  }

  // The forked child: the game's first launch over a real store, frames until it is killed.
  // It writes one byte to `readyFd` once its clock has passed kSecondsBeforeKill.
  [[noreturn]] void PlayUntilKilled(const std::filesystem::path& dataDir, int readyFd) {
    signal(SIGPIPE, SIG_IGN);
    if (!platform::Prefs::Open(dataDir).ok()) _exit(2);
    Open();
    bool told = false;
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(kMaxChildSeconds);
    while (std::chrono::steady_clock::now() < stop) {
      Runtime::Step(kFrame);
      if (!told && platform::Time::unscaledTime() >= kSecondsBeforeKill) {
        told = true;
        [[maybe_unused]] const ssize_t sent = write(readyFd, "r", 1);
      }
    }
    _exit(0);
  }
};

}  // namespace

TEST_F(GarageKillTest, AKillAFewSecondsIntoTheFirstRunKeepsItsKeys) {
  platform::test::TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    PlayUntilKilled(dir.path(), ready[1]);
  }
  close(ready[1]);
  pollfd readyPoll{ready[0], POLLIN, 0};
  EXPECT_EQ(poll(&readyPoll, 1, kMaxChildSeconds * 1000), 1) << "the child never got that far";
  close(ready[0]);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

  ASSERT_TRUE(platform::Prefs::Open(dir.path()).ok());
  EXPECT_EQ(Saved::Get(keys::GameStatus), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(Saved::Get(keys::CarOwned("010")), 1);
  EXPECT_EQ(Saved::Get(keys::MainGarageOpenedNew), 1) << "the entry count survives too";
  platform::Prefs::Close();
}

}  // namespace game::tests
