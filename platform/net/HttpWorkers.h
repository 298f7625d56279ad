#pragma once
// A small pool of worker threads that run the HTTP requests, at most kWorkers transfers at once
// (the rest wait in order), over one libcurl share so that requests to the same host reuse
// connections, DNS answers and TLS sessions. Started on first use, stopped and joined by StopAll.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class HttpRequest;

class HttpWorkers {
 public:
  static constexpr int kWorkers = 4;

  static HttpWorkers& Instance();
  ~HttpWorkers();

  // Queues the request; false when no worker thread could be started.
  bool Start(const std::shared_ptr<HttpRequest>& request);
  // Requests queued or being transferred.
  int Running();
  // Transfers being made right now (never more than kWorkers).
  int Active();
  // Aborts what is queued or running and joins every thread; the pool starts again on demand.
  void StopAll();
  // The libcurl share handle (CURLSH*) every transfer uses.
  void* share() const { return share_; }

 private:
  HttpWorkers();
  void Work();
  bool EnsureThreads();  // with mutex_ held

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> queue_;
  std::vector<std::weak_ptr<HttpRequest>> active_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  void* share_ = nullptr;
  std::mutex shareLocks_[8];  // one per curl_lock_data kind in use
};

}  // namespace platform
