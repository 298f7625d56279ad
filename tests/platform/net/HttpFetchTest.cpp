// HTTP GET awaited by a routine: the answer comes back into the routine in a later frame, and a
// routine whose owner is gone gets nothing and stops the transfer.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/HttpFetch.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "tests/platform/net/TestHttpServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StepUntil.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing_support::StepUntil;

// The result is a member, not a local of the routine, so a test can watch it from outside. It
// stays empty until co_await resumes, which makes has_value() the sign that the routine went on.
class Fetcher : public Behaviour {
  COMPONENT(Fetcher)
 public:
  std::optional<HttpResult> got;
  Routine Fetch(std::string url, HttpOptions options) {
    got = co_await Http::Fetch(std::move(url), options);
  }
};

class HttpFetchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::CannedResponse ok;
    ok.body = "hello";
    server.Route("/ok", ok);
    test::CannedResponse missing;
    missing.status = 404;
    missing.body = "not here";
    server.Route("/missing", missing);
    test::CannedResponse hang;
    hang.silent = true;
    server.Route("/hang", hang);
    fetcher = GameObject::Create("fetcher")->AddComponent<Fetcher>();
  }
  void TearDown() override {
    // Ends what a test left running, such as a /hang transfer, before the engine goes down. The
    // server is a member, so it is destroyed after this and is still there while requests stop.
    Http::Shutdown();
    EngineTest::TearDown();
  }

  test::TestHttpServer server;
  Ref<Fetcher> fetcher;
};

TEST_F(HttpFetchTest, TheRoutineGetsTheAnswer) {
  struct Case {
    const char* path;
    bool ok;
    long status;
    const char* body;
  } cases[] = {{"/ok", true, 200, "hello"}, {"/missing", false, 404, "not here"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Both cases share one fetcher. Without the reset the second case would find the first answer,
    // and both the check after StartCoroutine and the wait would look at stale data.
    fetcher->got.reset();
    fetcher->StartCoroutine(fetcher->Fetch(server.Url(c.path), {}));
    EXPECT_FALSE(fetcher->got) << "resumed inside StartCoroutine";
    ASSERT_TRUE(StepUntil([&] { return fetcher->got.has_value(); }));
    EXPECT_EQ(fetcher->got->ok, c.ok);
    EXPECT_EQ(fetcher->got->status, c.status);
    EXPECT_EQ(fetcher->got->body, c.body);
  }
}

TEST_F(HttpFetchTest, ABadAddressResumesWithAnErrorInALaterFrame) {
  fetcher->StartCoroutine(fetcher->Fetch("file:///etc/hostname", {}));
  EXPECT_FALSE(fetcher->got);
  // No network is involved for a refused scheme, so a single frame must be enough; the other tests
  // have to step until the server has answered.
  Runtime::Step(1.0f / 60);
  ASSERT_TRUE(fetcher->got);
  EXPECT_FALSE(fetcher->got->ok);
  EXPECT_NE(fetcher->got->error.find("http"), std::string::npos);
}

TEST_F(HttpFetchTest, ADestroyedOwnerGetsNothingAndTheTransferStops) {
  fetcher->StartCoroutine(fetcher->Fetch(server.Url("/hang"), {}));
  // The server counts a request once it has read it, so from here the transfer is known to be
  // waiting for an answer and not still connecting.
  ASSERT_TRUE(StepUntil([&] { return server.served() == 1; }));
  EXPECT_EQ(Http::InFlight(), 1);
  World::Destroy(&fetcher->gameObject());
  Runtime::Step(1.0f / 60);
  // Well before the 10 s timeout: the stopped routine aborted its request.
  ASSERT_TRUE(StepUntil([] { return Http::InFlight() == 0; }));
  // A Ref tests false once its component has been destroyed.
  EXPECT_FALSE(fetcher);
}

}  // namespace
}  // namespace platform
