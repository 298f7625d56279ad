#pragma once
// The worker threads of running requests: one per request, reaped once finished and all joined at
// shutdown, so no thread outlives the state it touches.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class HttpRequest;

class HttpWorkers {
 public:
  static HttpWorkers& Instance();
  ~HttpWorkers();

  // False when no thread could be started.
  bool Start(const std::shared_ptr<HttpRequest>& request);
  int Running();
  // Aborts what still runs and joins every thread.
  void StopAll();

 private:
  HttpWorkers();
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
    std::weak_ptr<HttpRequest> request;
  };
  void ReapFinished();  // with mutex_ held

  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace platform
