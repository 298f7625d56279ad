/*
 * Checks the room server's ParseOptions, which returns an optional and writes the reason for a
 * refusal through the error pointer.
 */
#include <gtest/gtest.h>

#include "apps/roomserver/Options.h"

namespace {

TEST(RoomServerOptions, ParsesFlagsAndRejectsBadOnes) {
  std::string error;
  auto o = roomserver::ParseOptions(
      {"--port", "0", "--max-peers", "64", "--seconds", "1.5", "--directory", "127.0.0.1:6379"},
      &error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->bind, "127.0.0.1");  // loopback unless told otherwise
  EXPECT_EQ(o->port, 0);
  EXPECT_EQ(o->maxPeers, 64);
  EXPECT_DOUBLE_EQ(o->seconds, 1.5);
  EXPECT_EQ(roomserver::ParseOptions({"--max-per-address", "8"}, &error)->maxPerAddress, 8);
  EXPECT_EQ(o->directory, "127.0.0.1:6379");

  // The last row is about a pair of flags: the directory address is the one accepted above, but it
  // is refused together with a bind to every interface.
  const std::vector<std::vector<std::string>> bad = {
      {"--port"},           {"--port", "70000"},     {"--port", "12a"},
      {"--max-peers", "0"}, {"--max-peers", "5000"}, {"--seconds", "-1"},
      {"--seconds", "nan"}, {"--colour", "blue"},    {"--bind", ""},
      {"--max-per-address", "0"},
      {"--directory", "redis"}, {"--directory", "127.0.0.1:0"},
      {"--bind", "0.0.0.0", "--directory", "127.0.0.1:6379"},
  };
  for (const auto& args : bad) {
    // The string is shared by all the rows, so it is emptied first. Otherwise a message left by
    // the previous row would hide a refusal that gives no reason.
    error.clear();
    EXPECT_FALSE(roomserver::ParseOptions(args, &error).has_value()) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
