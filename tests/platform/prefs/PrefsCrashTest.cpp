// A kill at any moment during saves leaves the previous or the new state, never a mix.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "tests/platform/app/TempDir.h"

namespace platform {
namespace {

constexpr int kKills = 50;
constexpr int kMaxChildSeconds = 20;  // a child whose parent vanished stops by itself
constexpr int kFirstSaveTimeoutMs = 10000;

std::string CheckText(std::int32_t n) {
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < 4; ++i) h = (h ^ static_cast<std::uint8_t>(n >> (8 * i))) * 1099511628211ull;
  return std::to_string(h);
}

// The forked child: both keys change together in every save, forever, until killed. It writes one
// byte to `savedFd` after its first save.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& dir, int savedFd) {
  Log::SetEcho(false);
  signal(SIGPIPE, SIG_IGN);  // the parent may have stopped listening
  if (!Prefs::Open(dir).ok()) _exit(2);
  bool told = false;
  const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(kMaxChildSeconds);
  for (std::int32_t n = Prefs::GetInt("Counter") + 1; std::chrono::steady_clock::now() < stop;
       ++n) {
    Prefs::SetInt("Counter", n);
    Prefs::SetString("Check", CheckText(n));
    if (!Prefs::Save().ok()) _exit(3);
    if (!told) {
      told = true;
      [[maybe_unused]] const ssize_t sent = write(savedFd, "s", 1);
    }
  }
  _exit(0);
}

TEST(PrefsCrashTest, KilledWhileSavingTheKeysStillAgree) {
  Log::SetEcho(false);
  Log::Clear();
  Prefs::Close();
  test::TempDir dir;
  std::mt19937 random(20240305);
  std::uniform_int_distribution<int> delayMicros(0, 25000);
  std::int32_t last = 0;

  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      SaveUntilKilled(dir.path(), saved[1]);
    }
    close(saved[1]);
    // Odd rounds may kill during start-up (opening, creating the file); even rounds wait for the
    // first save so a slow machine still kills mid-save often.
    if (round % 2 == 0) {
      pollfd firstSave{saved[0], POLLIN, 0};
      EXPECT_EQ(poll(&firstSave, 1, kFirstSaveTimeoutMs), 1) << "the child never saved";
    }
    close(saved[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended by itself with " << WEXITSTATUS(status);

    ASSERT_TRUE(Prefs::Open(dir.path()).ok());
    ASSERT_EQ(Prefs::HasKey("Counter"), Prefs::HasKey("Check"));
    if (Prefs::HasKey("Counter")) {
      const std::int32_t n = Prefs::GetInt("Counter");
      ASSERT_EQ(Prefs::GetString("Check"), CheckText(n)) << "counter " << n;
      ASSERT_GE(n, last) << "a saved state was lost";
      last = n;
    }
    Prefs::Close();
  }
  EXPECT_GT(last, 0) << "no save ever finished; the kills tested nothing";
  EXPECT_FALSE(Log::Contains("damaged"));
}

}  // namespace
}  // namespace platform
