#include "platform/net/HttpFetch.h"

namespace platform {

HttpAwaiter::HttpAwaiter(std::shared_ptr<HttpRequest> r)
    : WaitAwaiter{WaitKind::Until, 0, [r] { return r->isDone(); }}, request(std::move(r)) {}

// The frame of a stopped routine is destroyed with this awaiter in it: the answer has no one left
// to go to.
HttpAwaiter::~HttpAwaiter() {
  if (request && !request->isDone()) request->Abort();
}

namespace Http {

HttpAwaiter Fetch(std::string url, HttpOptions options) {
  return HttpAwaiter(HttpRequest::Get(std::move(url), options));
}

}  // namespace Http

}  // namespace platform
