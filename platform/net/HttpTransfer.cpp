/*
 * Runs one GET to its end on the calling thread with a curl multi handle that holds a single easy
 * handle. The multi interface is used because its wait can be interrupted: Wake signals the
 * handle, the loop in Run sees the abort flag and leaves. The body collects in a capped string,
 * and each way of ending is turned into an HttpResult, so failures come back as error text.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "platform/net/HttpWorkers.h"

namespace platform {
namespace {

struct BodySink {
  std::string* body;
  std::size_t cap;
  bool overflow = false;
};

// Refuses a chunk whole if it would pass the cap. With a cap of 100 and 90 bytes held, 10 more are
// appended, while 11 set overflow and add nothing.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t n = size * count;
  if (sink->body->size() + n > sink->cap) {
    sink->overflow = true;
    return 0;  // a short write makes curl stop the transfer
  }
  sink->body->append(data, n);
  return n;
}

HttpResult Failed(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}

std::string TooLarge(std::size_t cap) {
  return "response body is larger than the limit of " + std::to_string(cap) + " bytes";
}

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

}  // namespace

bool IsHttpUrl(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

HttpTransfer::HttpTransfer() : multi_(curl_multi_init()) {}

HttpTransfer::~HttpTransfer() {
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

// A wake that lands between the loop's abort test and its poll is not lost: curl makes the next
// poll return at once.
void HttpTransfer::Wake() {
  if (multi_) curl_multi_wakeup(Multi(multi_));
}

HttpResult HttpTransfer::Run(const std::string& url, const HttpOptions& options,
                             const std::atomic<bool>& aborted) {
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) return Failed("could not start the HTTP transfer");

  std::string body;
  BodySink sink{&body, options.maxBodyBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  // curl reads a total timeout of 0 as no limit, so zero or a negative count becomes 1 ms.
  const long timeoutMs = static_cast<long>(std::max<long long>(1, options.timeout.count()));

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttpUrl sees only the first address; this holds redirect targets to the same two schemes.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
  // Clamped at 0 because curl takes -1 as unlimited redirects.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for timeouts, which do not mix with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Stops early when the server announces too large a size; WriteBody catches bodies whose size
  // was not known ahead.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "citydrive");
  if (void* share = HttpWorkers::Instance().share()) curl_easy_setopt(easy, CURLOPT_SHARE, share);

  CURLcode code = CURLE_OK;
  bool multiFailed = curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK;
  // Tested before the first perform, so a request aborted while queued never touches the network.
  while (!multiFailed && !aborted.load()) {
    int running = 0;
    if (curl_multi_perform(Multi(multi_), &running) != CURLM_OK) {
      multiFailed = true;
      break;
    }
    // With one easy handle, zero running means it has ended; its result code waits in the message
    // queue.
    if (running == 0) {
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left))
        if (msg->msg == CURLMSG_DONE) code = msg->data.result;
      break;
    }
    // Returns early on network activity, curl's own timers or Wake().
    if (curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr) != CURLM_OK) multiFailed = true;
  }

  long status = 0;
  // Must be read while the easy handle still exists. It stays 0 if no response arrived.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(Multi(multi_), easy);
  curl_easy_cleanup(easy);

  if (aborted.load()) return Failed("aborted");
  if (multiFailed) return Failed("the HTTP transfer failed inside the client");
  // Tested ahead of the general error: an overflow ends in curl's write error, whose text would
  // hide the real cause.
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
    return Failed(TooLarge(options.maxBodyBytes));
  if (code != CURLE_OK) return Failed(errorText[0] ? errorText : curl_easy_strerror(code));

  HttpResult r;
  r.status = status;
  r.body = std::move(body);
  // A 404 is a completed transfer: ok is false and error says "HTTP status 404", but status and
  // body are still filled in.
  r.ok = status >= 200 && status <= 299;
  if (!r.ok) r.error = "HTTP status " + std::to_string(status);
  return r;
}

}  // namespace platform
