/*
 * Runs batches of Redis commands over one hiredis connection that is opened on demand. Run queues
 * the whole batch, then reads one reply per command and copies each into plain structs. Any
 * connection failure goes through Fail, which records the reason and closes, so the next Run
 * starts with a fresh connection.
 */
#include "platform/rooms/Redis.h"

#include <hiredis.h>
#include <sys/time.h>

namespace platform::rooms {

namespace {

timeval Timeout(int ms) {
  timeval tv{};
  tv.tv_sec = ms / 1000;
  // 1500 ms becomes 1 s and 500000 µs.
  tv.tv_usec = (ms % 1000) * 1000;
  return tv;
}

RedisReply Copy(const redisReply& r) {
  RedisReply out;
  switch (r.type) {
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
    case REDIS_REPLY_ERROR:
      out.type = r.type == REDIS_REPLY_STRING   ? RedisReply::Type::String
                 : r.type == REDIS_REPLY_STATUS ? RedisReply::Type::Status
                                                : RedisReply::Type::Error;
      // The length is passed because Redis strings may contain zero bytes.
      out.text.assign(r.str, r.len);
      break;
    case REDIS_REPLY_INTEGER:
      out.type = RedisReply::Type::Integer;
      out.integer = r.integer;
      break;
    case REDIS_REPLY_ARRAY:
      out.type = RedisReply::Type::Array;
      out.elements.reserve(r.elements);
      for (std::size_t i = 0; i < r.elements; ++i)
        if (r.element[i]) out.elements.push_back(Copy(*r.element[i]));
      break;
    // Nil and reply types not listed above stay Type::Nil.
    default:
      break;
  }
  return out;
}

}  // namespace

RedisConnection::RedisConnection(std::string host, std::uint16_t port, int timeoutMs)
    : host_(std::move(host)), port_(port), timeoutMs_(timeoutMs) {}

RedisConnection::~RedisConnection() { Close(); }

void RedisConnection::Close() {
  if (context_) redisFree(context_);
  context_ = nullptr;
}

bool RedisConnection::Fail(const char* what) {
  // The text must be copied before Close frees the context that holds it.
  error_ = context_ && context_->err ? std::string(context_->errstr) : std::string(what);
  Close();
  return false;
}

bool RedisConnection::Open() {
  if (context_) return true;
  context_ = redisConnectWithTimeout(host_.c_str(), port_, Timeout(timeoutMs_));
  if (!context_) return Fail("out of memory");
  if (context_->err) return Fail("cannot connect");
  // The connect timeout covers only connecting; this one limits the later reads and writes.
  if (redisSetTimeout(context_, Timeout(timeoutMs_)) != REDIS_OK) return Fail("cannot set timeout");
  return true;
}

std::optional<std::vector<RedisReply>> RedisConnection::Run(
    const std::vector<RedisCommand>& commands) {
  if (!Open()) return std::nullopt;
  for (const RedisCommand& command : commands) {
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const std::string& arg : command) {
      argv.push_back(arg.data());
      lengths.push_back(arg.size());
    }
    // This only fills hiredis's output buffer; the first redisGetReply sends it all.
    if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(),
                               lengths.data()) != REDIS_OK) {
      Fail("cannot queue a command");
      return std::nullopt;
    }
  }
  std::vector<RedisReply> replies;
  replies.reserve(commands.size());
  // Exactly one reply is read per command, since a leftover would be taken as the answer to the
  // next batch. A command Redis rejects still counts as a reply, of Type::Error, so callers must
  // check each one.
  for (std::size_t i = 0; i < commands.size(); ++i) {
    void* raw = nullptr;
    if (redisGetReply(context_, &raw) != REDIS_OK || !raw) {
      if (raw) freeReplyObject(raw);
      // Replies already read are dropped, yet Redis may have carried out some commands, which
      // matters to a caller that retries.
      Fail("no reply");
      return std::nullopt;
    }
    replies.push_back(Copy(*static_cast<redisReply*>(raw)));
    freeReplyObject(raw);
  }
  error_.clear();
  return replies;
}

}  // namespace platform::rooms
