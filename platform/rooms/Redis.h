#pragma once
// A blocking connection to a Redis server with short timeouts, for the room directory. Replies are
// copied out of hiredis, so none of its types leave Redis.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct redisContext;

namespace platform::rooms {

struct RedisReply {
  enum class Type { Nil, String, Integer, Array, Status, Error };
  Type type = Type::Nil;
  std::string text;  // string, status or error
  long long integer = 0;
  std::vector<RedisReply> elements;
};

using RedisCommand = std::vector<std::string>;

class RedisConnection {
 public:
  RedisConnection(std::string host, std::uint16_t port, int timeoutMs);
  ~RedisConnection();
  RedisConnection(const RedisConnection&) = delete;
  RedisConnection& operator=(const RedisConnection&) = delete;

  // Sends the commands in one round trip (connecting first when needed) and returns their replies
  // in order; nullopt, with error() set and the connection closed, when Redis cannot be reached
  // or stops answering within the timeout.
  std::optional<std::vector<RedisReply>> Run(const std::vector<RedisCommand>& commands);
  const std::string& error() const { return error_; }
  void Close();

 private:
  bool Open();
  bool Fail(const char* what);

  std::string host_;
  std::uint16_t port_;
  int timeoutMs_;
  redisContext* context_ = nullptr;
  std::string error_;
};

}  // namespace platform::rooms
