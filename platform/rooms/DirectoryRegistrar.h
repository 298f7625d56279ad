#pragma once
// Keeps a room server's entry in the directory: the server hands over a fresh entry about every
// second, and a thread of its own writes it, so a slow or absent Redis never stalls the rooms.
// While Redis cannot be reached the server goes on serving (and making) rooms locally; one line
// says so, and one more when the entry is written again.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/rooms/DirectoryEntry.h"

namespace platform::rooms {

class DirectoryRegistrar {
 public:
  DirectoryRegistrar(std::string redisHost, std::uint16_t redisPort);
  // Stops the thread and takes the entry out of the directory.
  ~DirectoryRegistrar();
  DirectoryRegistrar(const DirectoryRegistrar&) = delete;
  DirectoryRegistrar& operator=(const DirectoryRegistrar&) = delete;

  // The latest entry wins; the last one is written again when none comes within a second.
  void Publish(ServerEntry entry);
  // Whether the last write reached Redis.
  bool registered() const;

 private:
  void Run();

  std::string host_;
  std::uint16_t port_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<ServerEntry> pending_;
  std::string address_;
  bool stop_ = false;
  bool registered_ = false;
  std::thread thread_;
};

}  // namespace platform::rooms
