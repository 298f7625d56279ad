/*
 * Runs the HTTP client against a local server with canned answers and checks results, callbacks,
 * aborts, shutdown and queueing. A request moves on worker threads and can be polled through
 * isDone() and result(), while a callback waits in the MainThread queue until a test calls Pump().
 * Tests therefore wait for the worker side first, usually through InFlight() or served(), and pump
 * afterwards to see what is delivered. The queue and the client are shared between tests, so the
 * fixture empties the first and shuts down the second around them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/net/Http.h"
#include "platform/runtime/MainThread.h"
#include "tests/platform/net/TestHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::CannedResponse;
using test::TestHttpServer;

// Bounded wait for worker-side progress; pumps the frame queue when asked.
bool WaitFor(const std::function<bool()>& done, bool pump = false) {
  // Five seconds is longer than the 300 ms timeout used below but shorter than the client's 10 s
  // default, so a hanging request that is not aborted fails the wait.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    // Callbacks run inside this call on the waiting thread. Tests that check for delivery without
    // a frame leave pump off.
    if (pump) MainThread::Pump();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

CannedResponse Answer(int status, std::string body) {
  CannedResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}
CannedResponse Chunked(std::string body) {
  CannedResponse r = Answer(200, std::move(body));
  r.chunked = true;
  return r;
}
CannedResponse Redirect(const std::string& to) {
  CannedResponse r = Answer(302, "");
  // The target goes into the header as it is, so it may be a path on this server ("/ok") or a full
  // address with another scheme.
  r.headers = {"Location: " + to};
  return r;
}
CannedResponse Silent() {
  CannedResponse r;
  r.silent = true;
  return r;
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The queue outlives a single test. A callback left in it could run later with references to
    // locals that no longer exist.
    MainThread::Clear();
    server.Route("/ok", Answer(200, "hello"));
    server.Route("/missing", Answer(404, "not here"));
    server.Route("/broken", Answer(500, "oops"));
    server.Route("/hang", Silent());
    // 64 KiB is far over the 1024-byte cap used below. The sized form announces its length up
    // front, while the chunked form shows it only as data arrives, so the two reach the cap in
    // different ways.
    server.Route("/big", Answer(200, std::string(64 * 1024, 'x')));
    server.Route("/bigchunked", Chunked(std::string(64 * 1024, 'y')));
    server.Route("/small-chunked", Chunked("abc"));
    server.Route("/moved", Redirect("/ok"));
    server.Route("/loop", Redirect("/loop"));
    server.Route("/tofile", Redirect("file:///etc/hostname"));
  }
  void TearDown() override {
    // The order matters: shutdown joins the workers, so nothing can be queued after the Clear()
    // that follows. The server is still running here, as members are destroyed after TearDown.
    Http::Shutdown();
    MainThread::Clear();
  }

  // Polls without pumping, which also shows that a result can be read with no frame in between. If
  // the wait runs out, the test is marked as failed and whatever result the request has so far is
  // returned.
  HttpResult Fetch(const std::string& url, HttpOptions options = {}) {
    auto request = HttpRequest::Get(url, options);
    EXPECT_TRUE(WaitFor([&] { return request->isDone(); })) << url;
    return request->result();
  }

  TestHttpServer server;
};

TEST_F(HttpTest, SuccessKeepsBodyAndStatus) {
  HttpResult r = Fetch(server.Url("/ok"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  EXPECT_EQ(r.error, "");
}

// One row of the outcome table. The address is built by a function because the server's port is
// known only at run time.
struct Case {
  const char* name;
  std::function<std::string(TestHttpServer&)> url;
  HttpOptions options;
  bool ok;
  long status;
  const char* body;
  const char* errorHas;  // "" when error must be empty
};

TEST_F(HttpTest, OutcomeTable) {
  HttpOptions shortTimeout;
  shortTimeout.timeout = 300ms;
  HttpOptions smallCap;
  smallCap.maxBodyBytes = 1024;
  const int unused = test::UnusedPort();
  // Texts such as "onnect" and "edirect" leave out the first letter so that either case of it
  // matches. A status of 0 stands for a transfer that gave no usable answer; a 404 or 500 keeps
  // its status and body even though ok is false.
  const Case cases[] = {
      {"chunked body", [](auto& s) { return s.Url("/small-chunked"); }, {}, true, 200, "abc", ""},
      {"redirect followed", [](auto& s) { return s.Url("/moved"); }, {}, true, 200, "hello", ""},
      {"404 keeps body",
       [](auto& s) { return s.Url("/missing"); },
       {},
       false,
       404,
       "not here",
       "404"},
      {"500", [](auto& s) { return s.Url("/broken"); }, {}, false, 500, "oops", "500"},
      {"refused",
       [&](auto&) { return "http://127.0.0.1:" + std::to_string(unused) + "/"; },
       {},
       false,
       0,
       "",
       "onnect"},
      {"never answers", [](auto& s) { return s.Url("/hang"); }, shortTimeout, false, 0, "",
       "timed out"},
      {"over cap, sized", [](auto& s) { return s.Url("/big"); }, smallCap, false, 0, "",
       "larger than the limit of 1024 bytes"},
      {"over cap, chunked", [](auto& s) { return s.Url("/bigchunked"); }, smallCap, false, 0, "",
       "larger than the limit of 1024 bytes"},
      {"redirect loop", [](auto& s) { return s.Url("/loop"); }, {}, false, 0, "", "edirect"},
      {"redirect to a file", [](auto& s) { return s.Url("/tofile"); }, {}, false, 0, "", ""},
      {"file scheme",
       [](auto&) { return std::string("file:///etc/hostname"); },
       {},
       false,
       0,
       "",
       "http"},
      {"not a url", [](auto&) { return std::string("garbage"); }, {}, false, 0, "", "http"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResult r = Fetch(c.url(server), c.options);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // The error is empty exactly when the request succeeded.
    EXPECT_EQ(r.error.empty(), c.ok) << r.error;
    // Searching for "" finds a match at position 0, so this line passes for rows with no expected
    // text. "redirect to a file" is then checked by the line above, which demands some error.
    EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
  }
}

TEST_F(HttpTest, CallbackRunsOnMainThreadInALaterFrameOnce) {
  int calls = 0;
  HttpResult got;
  std::thread::id caller;
  Http::Get(server.Url("/ok"), [&](const HttpResult& r) {
    ++calls;
    got = r;
    caller = std::this_thread::get_id();
  });  // the handle is dropped: delivery must not depend on it
  // The worker has finished and nothing has been pumped yet, so a call counted at this point would
  // have come from the worker thread.
  ASSERT_TRUE(WaitFor([] { return Http::InFlight() == 0; }));
  EXPECT_EQ(calls, 0) << "delivered without a frame";
  MainThread::Pump();
  // The second pump would raise the count to 2 if the callback stayed in the queue after its first
  // run.
  MainThread::Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(caller, std::this_thread::get_id());
  EXPECT_EQ(got.body, "hello");
}

TEST_F(HttpTest, RefusedAddressStillDeliversInALaterFrame) {
  int calls = 0;
  HttpResult got;
  Http::Get("ftp://127.0.0.1/x", [&](const HttpResult& r) {
    ++calls;
    got = r;
  });
  // The address is refused before any transfer, yet the callback must not run inside Get():
  // callers can rely on it coming later in each outcome tested here.
  EXPECT_EQ(calls, 0);
  MainThread::Pump();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got.ok);
}

TEST_F(HttpTest, DestroyedOwnerGetsNothing) {
  bool ownerAlive = true;
  int calls = 0;
  // The last argument tells whether the owner still lives. It is changed after the transfer has
  // finished but before the pump, so the answer must be taken at delivery and not when the request
  // starts or ends.
  auto request = Http::Get(
      server.Url("/ok"), [&](const HttpResult&) { ++calls; }, [&] { return ownerAlive; });
  ASSERT_TRUE(WaitFor([] { return Http::InFlight() == 0; }));
  EXPECT_TRUE(request->isDone());
  ownerAlive = false;
  MainThread::Pump();
  MainThread::Pump();
  EXPECT_EQ(calls, 0);
  // The dropped callback also has to leave the queue, not wait there for an owner that will not
  // return.
  EXPECT_EQ(MainThread::Pending(), 0);
}

TEST_F(HttpTest, AbortStopsAHangingRequestAtOnce) {
  int calls = 0;
  auto request = Http::Get(server.Url("/hang"), [&](const HttpResult&) { ++calls; });
  // Waits until the server has read the request, so the abort hits a transfer that is blocked on
  // the answer.
  ASSERT_TRUE(WaitFor([&] { return server.served() == 1; }));
  request->Abort();
  // The handle reports done as soon as Abort() returns, while the worker may still be winding
  // down; that is why InFlight() is waited for separately.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result().error, "aborted");
  // The 10 s timeout is not what ends the worker: the abort wakes it.
  EXPECT_TRUE(WaitFor([] { return Http::InFlight() == 0; }, true));
  // One more frame after the worker is gone: an aborted request must not deliver a late callback.
  MainThread::Pump();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, ShutdownAbortsAndJoinsRunningRequests) {
  auto a = HttpRequest::Get(server.Url("/hang"));
  auto b = HttpRequest::Get(server.Url("/hang"));
  ASSERT_TRUE(WaitFor([&] { return server.served() == 2; }));
  EXPECT_EQ(Http::InFlight(), 2);
  Http::Shutdown();
  // No wait is needed, because Shutdown() returns after the workers have been joined.
  EXPECT_EQ(Http::InFlight(), 0);
  EXPECT_EQ(a->result().error, "aborted");
  EXPECT_EQ(b->result().error, "aborted");
  // Requests work again after a shutdown.
  EXPECT_TRUE(Fetch(server.Url("/ok")).ok);
}

// Four transfers at most run at once; the rest wait in order and start as places free up.
TEST_F(HttpTest, TransfersInFlightAreBoundedAndQueuedOnesFollow) {
  std::vector<std::shared_ptr<HttpRequest>> hanging;
  // Six hanging requests and one that answers make seven. The first four take the places, so
  // hanging[4], hanging[5] and last are left in the queue.
  for (int i = 0; i < 6; ++i) hanging.push_back(HttpRequest::Get(server.Url("/hang")));
  auto last = HttpRequest::Get(server.Url("/ok"));
  ASSERT_TRUE(WaitFor([&] { return server.served() == 4; }));
  // Gives a fifth transfer time to reach the server, as a count read at once could miss it.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(server.served(), 4) << "no more than four at once";
  // Queued requests count as in flight too: 4 running and 3 waiting.
  EXPECT_EQ(Http::InFlight(), 7);
  EXPECT_FALSE(last->isDone());

  // Three places are needed, not one: the two queued hanging requests take the first two and would
  // hold them, so last gets the third. The server then sees 4 + 3 = 7 requests.
  hanging[0]->Abort();
  hanging[1]->Abort();
  hanging[2]->Abort();
  ASSERT_TRUE(WaitFor([&] { return last->isDone(); }));
  EXPECT_TRUE(last->result().ok) << "queued in order behind the hanging ones";
  // The two queued hanging requests start with it on other workers: they reach the server soon
  // after, not necessarily before it answers.
  EXPECT_TRUE(WaitFor([&] { return server.served() == 7; })) << server.served();
  Http::Shutdown();
  for (const auto& r : hanging) EXPECT_EQ(r->result().error, "aborted");
}

TEST_F(HttpTest, ResultBeforeDoneIsAnEmptyFailure) {
  auto request = HttpRequest::Get(server.Url("/hang"));
  EXPECT_FALSE(request->isDone());
  EXPECT_FALSE(request->result().ok);
  EXPECT_EQ(request->result().body, "");
  request->Abort();
}

}  // namespace
}  // namespace platform
