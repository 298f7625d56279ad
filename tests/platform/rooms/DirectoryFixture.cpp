/*
 * Starts redis-server and roomserver as child processes for the directory tests and hands each
 * back as an owning handle. Both starters go through Process::Start, which forks and keeps the
 * read end of the child's stdout, and then wait for a sign of life: Redis must answer a PING, a
 * roomserver must print its address. Dropping a handle kills and reaps its child.
 */
#include "tests/platform/rooms/DirectoryFixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/rooms/Redis.h"

namespace rooms_test {

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& argv,
                                        const std::filesystem::path& errFile) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return nullptr;
  const std::string err = errFile.empty() ? "/dev/null" : errFile.string();
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return nullptr;
  if (pid == 0) {
    // The child goes with the test program, whatever ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(pipeFds[1], STDOUT_FILENO);
    int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFd >= 0) dup2(errFd, STDERR_FILENO);
    close(pipeFds[0]);
    // execv takes the path as given and searches nothing; if it fails, the child leaves with 127
    // without running the test program's exit handlers.
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipeFds[1]);
  auto p = std::unique_ptr<Process>(new Process);
  p->pid_ = pid;
  p->out_ = pipeFds[0];
  return p;
}

Process::~Process() {
  End(SIGKILL);
  if (out_ >= 0) close(out_);
}

void Process::End(int signal) {
  // After the first end pid_ is -1, so Kill followed by the destructor signals once; kill with -1
  // would reach every process the user may signal.
  if (pid_ <= 0) return;
  kill(pid_, signal);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void Process::Kill() { End(SIGKILL); }
void Process::Stop() { End(SIGTERM); }

std::string Process::ReadLine(int timeoutMs) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    // A read may bring several lines or part of one: from a, newline, b this returns a and keeps b
    // for the next call.
    std::size_t end = buffered_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    until - std::chrono::steady_clock::now())
                                    .count());
    if (left <= 0) return {};
    pollfd fd{out_, POLLIN, 0};
    if (poll(&fd, 1, left) <= 0) return {};
    char chunk[512];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return {};
    buffered_.append(chunk, static_cast<std::size_t>(n));
  }
}

std::string RedisServerProgram() {
  for (const char* path : {"/usr/bin/redis-server", "/usr/local/bin/redis-server"})
    if (access(path, X_OK) == 0) return path;
  return {};
}

std::uint16_t FreeTcpPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  std::uint16_t port = 0;
  // Port 0 in the zeroed address lets the kernel choose, and getsockname tells which it chose; 0
  // comes back if either call fails.
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

std::unique_ptr<Process> StartRedis(std::uint16_t port) {
  auto p = Process::Start({RedisServerProgram(), "--port", std::to_string(port), "--bind",
                           "127.0.0.1", "--save", "", "--appendonly", "no", "--daemonize", "no"});
  if (!p) return nullptr;
  platform::rooms::RedisConnection redis("127.0.0.1", port, 200);
  for (int i = 0; i < 100; ++i) {
    // Up to 100 tries with 50 ms after each, 5 s of pauses in all; if none gets PONG, p goes out
    // of scope and the child is killed.
    if (auto r = redis.Run({{"PING"}}); r && r->front().text == "PONG") return p;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return nullptr;
}

RoomServerProcess StartRoomServer(const std::string& directory, const std::string& name,
                                  const std::vector<std::string>& extra) {
  RoomServerProcess s;
  s.log = std::filesystem::temp_directory_path() /
          ("citydrive-" + name + "-" + std::to_string(getpid()) + ".log");
  // A bounded life, should the test never end it.
  std::vector<std::string> argv{CITYDRIVE_ROOMSERVER, "--port", "0", "--stats", "0", "--seconds",
                                "300", "--directory", directory};
  argv.insert(argv.end(), extra.begin(), extra.end());
  s.process = Process::Start(argv, s.log);
  if (!s.process) return s;
  const std::string line = s.process->ReadLine(5000);
  const std::string prefix = "roomserver: listening on ";
  // Only a line that begins with the prefix gives an address, so an empty address is the caller's
  // sign of a failed start.
  if (line.rfind(prefix, 0) == 0) s.address = line.substr(prefix.size());
  return s;
}

}  // namespace rooms_test
