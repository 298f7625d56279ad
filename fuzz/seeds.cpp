// Writes the seed corpus: one file per message kind for the decoders, and a few sessions.
// Run by fuzz/run.sh --seeds; its output under fuzz/corpus/ is committed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzFrames.h"
#include "platform/rooms/Messages.h"

namespace {

using namespace platform::rooms;
namespace fs = std::filesystem;

// Creates the folder when needed and replaces an existing file of that name, so the program can be
// run again over an old corpus.
void Write(const fs::path& dir, const std::string& name, const Bytes& bytes) {
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Mixes bool, 32-bit integer and float values with text, so the one RPC seed in each direction
// covers several value kinds inside a nested table.
Table CarTable() {
  Table t;
  t.Set("ready", Value(false));
  t.Set("carID", Value("010"));
  t.Set("nickname", Value("Racer"));
  t.Set("CurrentEngineLevel", Value(std::int32_t{3}));
  t.Set("CurrentCamberValue", Value(2.0f));
  t.Set("CurrentBodyColor", Value("FF8000FF"));
  return t;
}

// Nine values of mixed kinds in a fixed order, shared by the stream message of both directions so
// that the two seeds carry the same payload.
Array Record() {
  return {Value(0.5f),
          Value(true),
          Value(false),
          Value(false),
          Value(true),
          Value(-0.25f),
          Value(platform::Vector3{10, 0, 20}),
          Value(platform::Quaternion::identity),
          Value(platform::Vector3{0, 0, 30})};
}

}  // namespace

// The first argument replaces the output root; the default is relative to the working directory.
int main(int argc, char** argv) {
  fs::path root = argc > 1 ? argv[1] : "fuzz/corpus";
  Table lobby;
  lobby.Set("ET", Value(std::int32_t{1}));
  lobby.Set("EL", Value(std::int32_t{2}));
  ObjectRecord car{101, 1, "CarPrefabs/010_Car", {1, 0, 2}, platform::Quaternion::identity, 0, {}};

  // The order matters beyond the single files: the loop below joins the messages into one session
  // in this order, so hello comes first and leave_room last.
  std::vector<std::pair<std::string, ClientMessage>> client = {
      {"hello", cmsg::Hello{kProtocolVersion, "1.0", "Racer"}},
      {"join_lobby", cmsg::JoinLobby{}},
      {"create_room", cmsg::CreateRoom{"ABCDEFGHIJ", 4, true, true, true, lobby, {"ET", "EL"}}},
      {"join_random", cmsg::JoinRandom{lobby, 4}},
      {"room_props", cmsg::SetRoomProperties{{lobby}}},
      {"room_flags", cmsg::SetRoomFlags{{false, false}}},
      {"player_props", cmsg::SetPlayerProperties{{lobby}}},
      {"instantiate", cmsg::Instantiate{{car}}},
      {"destroy", cmsg::Destroy{{101}}},
      {"rpc_properties",
       cmsg::Rpc{101, "RPCProperties", CallTarget::BufferedOthers, {Value(CarTable())}}},
      {"rpc_event_select", cmsg::Rpc{1, "RPCEventSelect", CallTarget::BufferedAll, {}}},
      {"stream", cmsg::Stream{101, 7, Record()}},
      {"leave_room", cmsg::LeaveRoom{}},
  };
  std::vector<std::pair<std::string, ServerMessage>> server = {
      {"welcome", smsg::Welcome{"00000000000000aa", 3}},
      {"room_joined",
       smsg::RoomJoined{"ABCDEFGHIJ",
                        4,
                        true,
                        true,
                        lobby,
                        {"ET"},
                        2,
                        1,
                        {PlayerRecord{1, "a", "One", {}}, PlayerRecord{2, "b", "Two", lobby}}}},
      {"player_entered", smsg::PlayerEntered{PlayerRecord{3, "c", "Three", {}}}},
      {"player_left", smsg::PlayerLeft{1}},
      {"master", smsg::MasterSwitched{2}},
      {"instantiated", smsg::Instantiated{{car}}},
      {"rpc", smsg::Rpc{101, 1, "RPCProperties", {Value(CarTable())}}},
      {"stream", smsg::Stream{101, 1, 9, Record()}},
      {"refused", smsg::Refused{{ErrorCode::NotOwner, "not the owner"}}},
  };
  Bytes clientSession, serverSession;
  for (const auto& [name, m] : client) {
    Bytes frame = Encode(m);
    Write(root / "decode_client", name, frame);
    // The server session target picks the peer as 1 + byte % 4 and takes 0x40 as the stream
    // channel. Both 0x40 and 0 therefore mean peer 1, since 0x40 % 4 is 0.
    fuzz::AppendFrame(clientSession, name == "stream" ? 0x40 : 0, frame);
    // Byte 1 selects peer 2, so each message arrives a second time from another peer, on the
    // reliable channel even for the stream.
    fuzz::AppendFrame(clientSession, 1, frame);
  }
  for (const auto& [name, m] : server) {
    Bytes frame = Encode(m);
    Write(root / "decode_server", name, frame);
    // An odd byte makes the client session target service its client right after the frame, so the
    // messages are polled one at a time.
    fuzz::AppendFrame(serverSession, 1, frame);
  }
  Write(root / "server_session", "every_message", clientSession);
  Write(root / "client_session", "a_room", serverSession);
  std::printf("seeds written under %s\n", root.c_str());
  return 0;
}
