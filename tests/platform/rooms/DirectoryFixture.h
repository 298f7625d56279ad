#pragma once
// A real redis-server and real roomserver processes on free loopback ports, for the directory
// tests. Each process is ended by its pid when its handle goes (and dies with the test program).
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rooms_test {

class Process {
 public:
  // Starts `argv` with stdout into a pipe and stderr into `errFile` (empty: /dev/null).
  static std::unique_ptr<Process> Start(const std::vector<std::string>& argv,
                                        const std::filesystem::path& errFile = {});
  ~Process();
  pid_t pid() const { return pid_; }
  // The next line of stdout, waiting at most `timeoutMs`; empty when none came.
  std::string ReadLine(int timeoutMs);
  // SIGKILL or SIGTERM, then reaps it.
  void Kill();
  void Stop();

 private:
  void End(int signal);
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffered_;
};

// The redis-server program, or empty when it is not installed.
std::string RedisServerProgram();
// A TCP port on 127.0.0.1 that was free a moment ago.
std::uint16_t FreeTcpPort();

// A redis-server on 127.0.0.1:port that keeps nothing on disk; null unless it answers in time.
std::unique_ptr<Process> StartRedis(std::uint16_t port);

struct RoomServerProcess {
  std::unique_ptr<Process> process;
  std::string address;  // "127.0.0.1:port"
  std::filesystem::path log;
};
// A roomserver on a free port registering in the directory at `directory`, with `extra` options.
RoomServerProcess StartRoomServer(const std::string& directory, const std::string& name,
                                  const std::vector<std::string>& extra = {});

}  // namespace rooms_test
