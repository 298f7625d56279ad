#pragma once
// One libcurl transfer, driven on the worker thread; Wake() lets the main thread cut a wait short.
#include <atomic>
#include <string>

#include "platform/net/Http.h"

namespace platform {

class HttpTransfer {
 public:
  HttpTransfer();
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Worker thread: runs the GET until it completes, fails or `aborted` turns true.
  HttpResult Run(const std::string& url, const HttpOptions& options,
                 const std::atomic<bool>& aborted);
  // Any thread: wakes a Run that is waiting on the network.
  void Wake();

 private:
  void* multi_ = nullptr;  // CURLM*, kept out of the header
};

// True for http:// and https:// addresses, the only schemes a request may use.
bool IsHttpUrl(const std::string& url);

}  // namespace platform
