#include "platform/net/HttpWorkers.h"

#include <curl/curl.h>

#include <system_error>

#include "platform/net/Http.h"
#include "platform/runtime/MainThread.h"

namespace platform {

HttpWorkers& HttpWorkers::Instance() {
  static HttpWorkers workers;
  return workers;
}

HttpWorkers::HttpWorkers() {
  // Workers post to the main-thread queue; touching it first makes it outlive this registry at
  // exit.
  MainThread::Pending();
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpWorkers::~HttpWorkers() {
  StopAll();
  curl_global_cleanup();
}

bool HttpWorkers::Start(const std::shared_ptr<HttpRequest>& request) {
  std::lock_guard lock(mutex_);
  ReapFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  workers_.reserve(workers_.size() + 1);  // so the push below cannot throw with a live thread
  try {
    std::thread thread([request, finished]() mutable {
      HttpRequest::Run(std::move(request));
      finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished), request});
  } catch (const std::system_error&) {
    return false;  // out of threads: the caller fails the request
  }
  return true;
}

int HttpWorkers::Running() {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Worker& w : workers_) n += w.finished->load() ? 0 : 1;
  return n;
}

void HttpWorkers::StopAll() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (Worker& w : workers)
    if (auto request = w.request.lock()) request->Abort();
  for (Worker& w : workers) w.thread.join();
}

void HttpWorkers::ReapFinished() {
  std::erase_if(workers_, [](Worker& w) {
    if (!w.finished->load()) return false;
    w.thread.join();
    return true;
  });
}

}  // namespace platform
