/*
 * Serves canned HTTP answers from one background thread, so that client tests need no outside
 * network. The constructor binds a free loopback port and starts Serve(), which accepts
 * connections in turn and passes each to Handle() to read the request, look up its path and send
 * or withhold the answer. Routes are shared with the test thread under a mutex, while the stop
 * flag and the request count are atomics. Waits are short polls, so the thread notices a stop
 * soon.
 */
#include "tests/platform/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

namespace platform::test {
namespace {

// Ends the serving loop even if the destructor is never reached, for example in a stuck test.
constexpr auto kLifetime = std::chrono::seconds(30);
constexpr std::size_t kMaxRequest = 16 * 1024;

int BindLoopback(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one, so test runs side by side do not collide.
  // getsockname() then reads back which port it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

bool Readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) > 0;
}

// Reads up to the end of the request headers, bounded in size and time.
std::string ReadRequest(int fd) {
  std::string request;
  char buf[2048];
  // At most 50 turns of up to 20 ms, so a client that sends nothing holds the thread for about one
  // second. What has arrived by then is returned, possibly an empty string.
  for (int waits = 0; waits < 50 && request.size() < kMaxRequest; ++waits) {
    if (!Readable(fd, 20)) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // Zero means the client closed the connection and a negative value is an error; either way no
    // more will come.
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
    if (request.find("\r\n\r\n") != std::string::npos) break;
  }
  return request;
}

// Takes the second word of the first line: "GET /ok HTTP/1.1" gives "/ok". An empty request gives
// an empty path, which Handle() treats like any path it looks up.
std::string PathOf(const std::string& request) {
  std::istringstream line(request.substr(0, request.find("\r\n")));
  std::string method, path;
  line >> method >> path;
  return path;
}

void SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send() may take just a part, hence the loop. MSG_NOSIGNAL turns a closed connection into an
    // error return; otherwise SIGPIPE could end the whole test process.
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up (e.g. body over its cap)
    sent += static_cast<size_t>(n);
  }
}

std::string Render(const CannedResponse& r) {
  std::ostringstream out;
  out << "HTTP/1.1 " << r.status << " Canned\r\nConnection: close\r\n";
  for (const std::string& h : r.headers) out << h << "\r\n";
  if (!r.chunked) {
    out << "Content-Length: " << r.body.size() << "\r\n\r\n" << r.body;
    return out.str();
  }
  out << "Transfer-Encoding: chunked\r\n\r\n";
  // A 64 KiB body goes out as 16 pieces of 4096 bytes. The chunk format wants sizes in
  // hexadecimal, so each is headed "1000"; a body of "abc" is one piece headed "3".
  for (size_t at = 0; at < r.body.size(); at += 4096) {
    std::string piece = r.body.substr(at, 4096);
    out << std::hex << piece.size() << "\r\n" << piece << "\r\n";
  }
  // A chunk of size zero marks the end of the body.
  out << "0\r\n\r\n";
  return out.str();
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listenFd_ = BindLoopback(&port_);
  if (listenFd_ >= 0 && ::listen(listenFd_, 16) == 0) thread_ = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
  // The flag is set before the join, or the thread would serve on until its lifetime ran out.
  // Sockets are closed after the join, when nothing polls or adds to them any more.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (int fd : held_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
}

void TestHttpServer::Route(const std::string& path, CannedResponse response) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(response);
}

std::string TestHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::Serve() {
  const auto end = std::chrono::steady_clock::now() + kLifetime;
  while (!stop_ && std::chrono::steady_clock::now() < end) {
    if (!Readable(listenFd_, 20)) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd >= 0) Handle(fd);
  }
}

void TestHttpServer::Handle(int fd) {
  const std::string path = PathOf(ReadRequest(fd));
  // Starts as a 404 and is replaced if the path has a route. The route is copied, so the lock is
  // not held while a slow client is being answered.
  CannedResponse response;
  response.status = 404;
  response.body = "no such route";
  {
    std::lock_guard lock(mutex_);
    if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
  }
  // Counted after the request has been read and before the answer goes out, so silent requests
  // count too and tests can wait for them.
  ++served_;
  if (response.silent) {
    held_.push_back(fd);  // only this thread touches held_ until the destructor joins it
    return;
  }
  SendAll(fd, Render(response));
  ::close(fd);
}

int UnusedPort() {
  int port = 0;
  int fd = BindLoopback(&port);
  if (fd >= 0) ::close(fd);  // bound but never listened: connections are refused
  return port;
}

}  // namespace platform::test
