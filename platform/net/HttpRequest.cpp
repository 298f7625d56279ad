/*
 * Carries one GET to a worker thread and its outcome back. Get queues the request on the pool, a
 * worker calls Run, and Finish stores the outcome before it sets done_, which is what lets
 * result() hand it out. With a callback, Deliver is then posted to the main thread; without one
 * the caller polls isDone(). Abort can cut in at any stage.
 */
#include "platform/net/Http.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/HttpWorkers.h"
#include "platform/runtime/MainThread.h"

namespace platform {

// Members initialise in declaration order, so hasCallback_ has to stay declared ahead of
// callback_: the parameter must be tested before it is moved from.
HttpRequest::HttpRequest(Token, std::string url, HttpOptions options, Callback callback,
                         AliveCheck alive)
    : url_(std::move(url)),
      options_(options),
      hasCallback_(static_cast<bool>(callback)),
      callback_(std::move(callback)),
      alive_(std::move(alive)),
      transfer_(std::make_unique<HttpTransfer>()) {}

HttpRequest::~HttpRequest() = default;

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
  return Get(std::move(url), nullptr, nullptr, options);
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, Callback callback,
                                              AliveCheck ownerAlive, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>(Token{}, std::move(url), options,
                                               std::move(callback), std::move(ownerAlive));
  // FailNow uses shared_from_this, so these checks need the shared_ptr to exist and cannot move
  // into the constructor.
  if (!IsHttpUrl(request->url_))
    request->FailNow("only http:// and https:// addresses can be requested");
  else if (!HttpWorkers::Instance().Start(request))
    request->FailNow("could not start a thread for the HTTP request");
  return request;
}

void HttpRequest::FailNow(std::string error) {
  HttpResult failed;
  failed.error = std::move(error);
  Finish(std::move(failed));
  // A callback still comes in a later frame, never from inside Get.
  if (hasCallback_) MainThread::Post([self = shared_from_this()] { self->Deliver(); });
}

const HttpResult& HttpRequest::result() const {
  static const HttpResult pending{false, 0, {}, "not finished"};
  return isDone() ? result_ : pending;
}

void HttpRequest::Abort() {
  // Set before Wake: the transfer loop tests the flag after each wait, and a wake with the flag
  // still clear would send it back to waiting.
  aborted_.store(true);
  HttpResult aborted;
  aborted.error = "aborted";
  Finish(std::move(aborted));
  transfer_->Wake();
  callback_ = nullptr;
  alive_ = nullptr;
}

void HttpRequest::Run(std::shared_ptr<HttpRequest> self) {
  self->Finish(self->transfer_->Run(self->url_, self->options_, self->aborted_));
  // The last reference goes to the main thread with the delivery, so the callback and whatever
  // it captured are released there.
  if (self->hasCallback_) MainThread::Post([self = std::move(self)] { self->Deliver(); });
}

void HttpRequest::Finish(HttpResult result) {
  // Abort and a worker can arrive together; the lock makes the test of done_ and the write of
  // result_ one step.
  std::lock_guard lock(finishMutex_);
  if (done_.load()) return;  // the first outcome (answer or abort) stands
  result_ = std::move(result);
  done_.store(true, std::memory_order_release);
}

void HttpRequest::Deliver() {
  // Moved out first: the callback may abort or drop this request.
  Callback callback = std::move(callback_);
  AliveCheck alive = std::move(alive_);
  callback_ = nullptr;
  alive_ = nullptr;
  // An abort after the answer came leaves the real result_ in place, so aborted_ needs its own
  // test to silence the callback.
  if (aborted_.load() || !callback) return;
  if (alive && !alive()) return;
  callback(result_);
}

namespace Http {

std::shared_ptr<HttpRequest> Get(std::string url, HttpRequest::Callback callback,
                                 HttpRequest::AliveCheck ownerAlive, HttpOptions options) {
  return HttpRequest::Get(std::move(url), std::move(callback), std::move(ownerAlive), options);
}

int InFlight() { return HttpWorkers::Instance().Running(); }

void Shutdown() { HttpWorkers::Instance().StopAll(); }

}  // namespace Http

}  // namespace platform
