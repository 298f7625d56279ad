// The room client fed frames as if from its server. Whatever arrives, the client must not crash,
// and the game must only hear of calls from the table.
#include <cstdlib>

#include "fuzz/FuzzFrames.h"
#include "online/RoomCatalogue.h"
#include "platform/app/Log.h"
#include "platform/rooms/RoomClient.h"

namespace {

using namespace platform::rooms;

struct ScriptedLink : ClientLink {
  std::vector<Incoming>* script = nullptr;
  bool closed = false;
  void Send(Channel, const Bytes&) override {}
  // Hands over every queued frame and empties the shared script, so no frame is delivered twice,
  // even across a reconnect.
  void Poll(std::vector<Incoming>& out) override {
    for (Incoming& in : *script) out.push_back(std::move(in));
    script->clear();
  }
  LinkState state() const override { return closed ? LinkState::Closed : LinkState::Open; }
  DisconnectCause cause() const override { return DisconnectCause::ConnectionLost; }
  void Close() override { closed = true; }
};

struct Checker : RoomCallbacks {
  void OnRpc(const RpcCall& call) override {
    if (!game::RoomCatalogue().Find(call.name)) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static makes registration happen once per process, as the fuzzer calls this function many
  // times.
  static const bool registered = (game::RegisterRoomCatalogue(), true);
  (void)registered;
  platform::Log::SetEcho(false);
  std::vector<Incoming> script;
  RoomClient client([&script] {
    auto link = std::make_unique<ScriptedLink>();
    link->script = &script;
    return link;
  });
  Checker checker;
  client.AddCallbacks(&checker);
  client.Connect();
  for (const fuzz::FuzzFrame& f : fuzz::SplitFrames(data, size)) {
    script.push_back({Channel::Reliable, Bytes(f.bytes.begin(), f.bytes.end())});
    // Only an odd peer byte services the client here; frames with an even one pile up and can
    // arrive together in a later poll.
    if (f.peer & 1) client.Service();
    // The factory gives a new link the same script, so the remaining frames still have a way in
    // after a disconnect.
    if (!client.IsConnected() && client.state() == ClientState::Disconnected) client.Connect();
  }
  // Gives frames queued since the last odd peer byte their turn.
  client.Service();
  platform::Log::Clear();
  return 0;
}
