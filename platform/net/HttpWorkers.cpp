/*
 * Feeds queued requests to a fixed set of threads. Start appends to queue_ and wakes one worker;
 * Work moves the request to active_, runs it without the lock and then takes it off again. mutex_
 * guards the queue, the active list, the thread list and stopping_. StopAll aborts the requests,
 * lets the workers drain the queue and joins them, after which Start can fill the pool again.
 */
#include "platform/net/HttpWorkers.h"

#include <curl/curl.h>

#include <algorithm>
#include <system_error>

#include "platform/net/Http.h"
#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

// Lock and Unlock must pick the same mutex for a kind, so both come through here. The clamp keeps
// the index inside the eight: 3 gives locks[3], 9 would give locks[7].
std::mutex& LockFor(void* user, curl_lock_data data) {
  auto* locks = static_cast<std::mutex*>(user);
  return locks[std::clamp(static_cast<int>(data), 0, 7)];
}
void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) { LockFor(user, data).lock(); }
void Unlock(CURL*, curl_lock_data data, void* user) { LockFor(user, data).unlock(); }

}  // namespace

HttpWorkers& HttpWorkers::Instance() {
  static HttpWorkers workers;
  return workers;
}

HttpWorkers::HttpWorkers() {
  // Workers post to the main-thread queue; touching it first makes it outlive this pool at exit.
  MainThread::Pending();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLSH* share = curl_share_init();
  if (share) {
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, Lock);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, Unlock);
    curl_share_setopt(share, CURLSHOPT_USERDATA, shareLocks_);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  share_ = share;
}

HttpWorkers::~HttpWorkers() {
  // The workers have to be gone first, since curl refuses to free a share that a transfer still
  // uses.
  StopAll();
  if (share_) curl_share_cleanup(static_cast<CURLSH*>(share_));
  curl_global_cleanup();
}

// Tops the pool up to kWorkers, so threads that could not start earlier are tried again at the
// next request.
bool HttpWorkers::EnsureThreads() {
  while (static_cast<int>(threads_.size()) < kWorkers) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer workers still serve; none at all fails the request
    }
  }
  return !threads_.empty();
}

bool HttpWorkers::Start(const std::shared_ptr<HttpRequest>& request) {
  {
    std::lock_guard lock(mutex_);
    if (!EnsureThreads()) return false;
    queue_.push_back(request);
  }
  wake_.notify_one();
  return true;
}

void HttpWorkers::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to finish
    std::shared_ptr<HttpRequest> request = std::move(queue_.front());
    queue_.pop_front();
    // Listed under the same lock that took it off the queue, so Running() does not miss it in
    // between.
    active_.push_back(request);
    lock.unlock();
    // Kept only to compare addresses, as the pointer itself is moved into Run.
    const HttpRequest* running = request.get();
    HttpRequest::Run(std::move(request));
    lock.lock();
    std::erase_if(active_, [&](const std::weak_ptr<HttpRequest>& w) {
      const auto r = w.lock();
      return !r || r.get() == running;
    });
  }
}

int HttpWorkers::Running() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size() + active_.size());
}

int HttpWorkers::Active() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(active_.size());
}

void HttpWorkers::StopAll() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    for (const auto& request : queue_) request->Abort();
    for (const auto& w : active_)
      if (auto request = w.lock()) request->Abort();
    stopping_ = true;
    // Joined outside the lock: workers need mutex_ to leave Work, so joining while holding it
    // would deadlock.
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& t : threads) t.join();
  std::lock_guard lock(mutex_);
  // Cleared only after the joins; a worker that woke to find it false and the queue empty would go
  // back to sleep.
  stopping_ = false;
}

}  // namespace platform
