#pragma once
// HTTP GET inside a routine:
//   Routine LoadConfig() { HttpResult r = co_await Http::Fetch(url); if (r.ok) Use(r.body); }
// The routine goes on in the first frame after the answer has come. A routine stopped while it
// waits (its owner destroyed or deactivated) aborts the transfer and is never resumed, so nothing
// reaches a gone owner.
#include <memory>
#include <string>

#include "platform/net/Http.h"
#include "platform/runtime/Routine.h"

namespace platform {

struct HttpAwaiter : WaitAwaiter {
  explicit HttpAwaiter(std::shared_ptr<HttpRequest> request);
  HttpAwaiter(HttpAwaiter&&) = default;
  HttpAwaiter& operator=(HttpAwaiter&&) = default;
  ~HttpAwaiter();

  HttpResult await_resume() const { return request->result(); }

  std::shared_ptr<HttpRequest> request;
};

namespace Http {
HttpAwaiter Fetch(std::string url, HttpOptions options = {});
}  // namespace Http

}  // namespace platform
