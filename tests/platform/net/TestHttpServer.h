#pragma once
// A tiny HTTP server on 127.0.0.1 for the client tests: canned answers by path, one connection at
// a time, stopped by its destructor or by itself after a while.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {

struct CannedResponse {
  int status = 200;
  std::string body;
  std::vector<std::string> headers;  // extra "Name: value" lines
  bool chunked = false;              // send the body without a Content-Length
  bool silent = false;               // accept, read the request, never answer
};

class TestHttpServer {
 public:
  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  void Route(const std::string& path, CannedResponse response);
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  int served() const { return served_.load(); }

 private:
  void Serve();
  void Handle(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::mutex mutex_;
  std::map<std::string, CannedResponse> routes_;
  std::vector<int> held_;  // silent connections, closed at stop
  std::thread thread_;
};

// A loopback port with nothing listening on it.
int UnusedPort();

}  // namespace platform::test
