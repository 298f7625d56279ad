#pragma once
// HTTP GET on a small pool of worker threads that share connections. The main thread either polls
// the request (isDone/result), awaits it in a routine (Http::Fetch, platform/net/HttpFetch.h) or
// gets a callback in a later frame through MainThread.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

struct HttpResult {
  bool ok = false;    // a completed transfer with status 200..299
  long status = 0;    // 0 when no answer came (refused, timed out, aborted, bad address)
  std::string body;   // kept for any completed answer, also a 404
  std::string error;  // empty exactly when ok
};

struct HttpOptions {
  std::chrono::milliseconds timeout{10000};
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  int maxRedirects = 3;
};

class HttpTransfer;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  // Only Get can make one; the constructor is public for make_shared.
  class Token {
    explicit Token() = default;
    friend class HttpRequest;
  };

 public:
  using Callback = std::function<void(const HttpResult&)>;
  using AliveCheck = std::function<bool()>;

  // Starts a GET; poll isDone() and read result() on the main thread.
  static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
  // Starts a GET that also delivers to `callback` (see Http::Get).
  static std::shared_ptr<HttpRequest> Get(std::string url, Callback callback, AliveCheck ownerAlive,
                                          HttpOptions options);

  HttpRequest(Token, std::string url, HttpOptions options, Callback callback, AliveCheck alive);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // The final result once isDone(); before that an empty failed result.
  const HttpResult& result() const;
  // Main thread: stops the transfer; the request is done at once with error "aborted" and a
  // callback, if any, is never called.
  void Abort();
  const std::string& url() const { return url_; }

 private:
  friend class HttpWorkers;
  // Worker thread: runs the transfer, then hands `self` to the main thread when a callback waits.
  static void Run(std::shared_ptr<HttpRequest> self);
  void Finish(HttpResult result);
  void FailNow(std::string error);  // main thread, before any worker runs
  void Deliver();                   // main thread

  const std::string url_;
  const HttpOptions options_;
  const bool hasCallback_;
  // Touched on the main thread only.
  Callback callback_;
  AliveCheck alive_;

  std::unique_ptr<HttpTransfer> transfer_;
  std::atomic<bool> aborted_{false};
  std::atomic<bool> done_{false};
  std::mutex finishMutex_;
  HttpResult result_;
};

namespace Http {
// Starts a GET whose answer goes to `callback` on the main thread in a later frame. Nothing is
// delivered when `ownerAlive` (if given) is false at delivery or the request was aborted.
std::shared_ptr<HttpRequest> Get(std::string url, HttpRequest::Callback callback,
                                 HttpRequest::AliveCheck ownerAlive = {}, HttpOptions options = {});
// Requests queued or being transferred. At most HttpWorkers::kWorkers (4) transfer at once.
int InFlight();
// Aborts every running request and joins the worker threads (engine shutdown, tests).
void Shutdown();
}  // namespace Http

}  // namespace platform
