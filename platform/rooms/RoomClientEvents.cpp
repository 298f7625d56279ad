// What the server says, turned into the client's state and its callbacks.
#include <string>

#include "platform/app/Log.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/Rules.h"

namespace platform::rooms {

namespace {
// Merges the lambdas into one callable, from which std::visit picks the overload for the message's
// type. A message type that no lambda accepts is a compile error.
template <class... F>
struct Overload : F... {
  using F::operator()...;
};
// Deduces the base types from the lambdas, whose types cannot be written out.
template <class... F>
Overload(F...) -> Overload<F...>;
}  // namespace

// Handlers that change the state do so before Emit, so a callback sees the new state and can make
// its next request from there, such as JoinLobby from OnConnected. Messages that do not fit the
// current state are mostly ignored without a log line.
void RoomClient::Handle(const ServerMessage& message) {
  std::visit(
      Overload{
          [&](const smsg::Welcome& m) {
            // A directory link moving the client to the server of its room passes on that
            // server's greeting: the connection stays, the user id is the new server's.
            if (state_ == ClientState::Connected || state_ == ClientState::InLobby) {
              // OnConnected is not raised again, and the answer timer keeps running because the
              // join behind the move is still open.
              local_.userId = m.userId;
              playersOnService_ = m.playersOnService;
              return;
            }
            if (state_ != ClientState::Connecting) return;
            state_ = ClientState::Connected;
            // Must come before Emit: a callback may start a join with a timer of its own, which a
            // later Answered would cancel.
            Answered();
            local_.userId = m.userId;
            // Cleaned as the server cleans it, so the local name matches what others see.
            local_.nickname = CleanName(nickname_);
            local_.isLocal = true;
            playersOnService_ = m.playersOnService;
            Emit([&](RoomCallbacks& c) { c.OnConnected(); });
          },
          [&](const smsg::LobbyJoined& m) {
            if (state_ != ClientState::Connected) return;
            state_ = ClientState::InLobby;
            playersOnService_ = m.playersOnService;
            Emit([&](RoomCallbacks& c) { c.OnLobbyJoined(); });
          },
          [&](const smsg::LobbyLeft&) {
            if (state_ != ClientState::InLobby) return;
            state_ = ClientState::Connected;
            Emit([&](RoomCallbacks& c) { c.OnLobbyLeft(); });
          },
          [&](const smsg::RoomJoined& m) {
            // Accepted from the lobby or from outside it; a second RoomJoined while in a room
            // would wipe the current one.
            if (!IsConnected() || InRoom()) return;
            Answered();
            EnterRoom(m);
            Emit([&](RoomCallbacks& c) { c.OnRoomJoined(); });
          },
          [&](const smsg::JoinRandomFailed& m) {
            // The state is untouched, so the client is still Connected or InLobby and the callback
            // can go straight on to CreateRoom.
            Answered();
            Emit([&](RoomCallbacks& c) { c.OnRandomJoinFailed(m.code, m.message); });
          },
          [&](const smsg::CreateRoomFailed& m) {
            Answered();
            Emit([&](RoomCallbacks& c) { c.OnRoomCreationFailed(m.code, m.message); });
          },
          [&](const smsg::RoomLeft&) {
            if (!InRoom()) return;
            ClearRoom();
            // Back to Connected even if the room was entered from the lobby, so the game has to
            // join the lobby again.
            state_ = ClientState::Connected;
            Emit([&](RoomCallbacks& c) { c.OnRoomLeft(); });
          },
          [&](const smsg::PlayerEntered& m) {
            // A repeated actor is ignored; otherwise a record for the local actor would be
            // overwritten with isLocal false.
            if (!InRoom() || players_.count(m.player.actor)) return;
            const PlayerRecord& r = m.player;
            RoomPlayer& p = players_[r.actor] =
                RoomPlayer{r.actor, r.userId, CleanName(r.nickname), r.properties, false};
            Emit([&](RoomCallbacks& c) { c.OnPlayerEntered(p); });
          },
          [&](const smsg::PlayerLeft& m) {
            auto it = players_.find(m.actor);
            // The local player's own departure comes as RoomLeft, which clears the whole room.
            if (!InRoom() || it == players_.end() || m.actor == local_.actor) return;
            // Copied because the erase destroys the entry the listeners still need to read.
            RoomPlayer gone = it->second;
            players_.erase(it);
            // Scene objects have owner 0 and stay. Listeners get the one OnPlayerLeft, not an
            // OnObjectDestroyed for each object.
            std::erase_if(objects_, [&](const auto& o) { return o.second.owner == m.actor; });
            Emit([&](RoomCallbacks& c) { c.OnPlayerLeft(gone); });
          },
          [&](const smsg::PlayerPropertiesChanged& m) {
            auto it = players_.find(m.actor);
            if (!InRoom() || it == players_.end()) return;
            it->second.properties.Merge(m.changes);
            // Keeps LocalPlayer equal to the local entry in players_.
            if (m.actor == local_.actor) local_.properties = it->second.properties;
            Emit([&](RoomCallbacks& c) { c.OnPlayerPropertiesChanged(it->second, m.changes); });
          },
          [&](const smsg::RoomPropertiesChanged& m) {
            if (!InRoom()) return;
            room_.properties.Merge(m.changes);
            Emit([&](RoomCallbacks& c) { c.OnRoomPropertiesChanged(m.changes); });
          },
          [&](const smsg::RoomFlagsChanged& m) {
            if (!InRoom()) return;
            // No callback is raised for the flags; the game reads them through room().
            room_.open = m.open;
            room_.visible = m.visible;
          },
          [&](const smsg::MasterSwitched& m) {
            auto it = players_.find(m.masterActor);
            // An unknown actor is ignored, so the new master is always a listed player. Scene
            // views change hands with master_ at once, because OwnerOf looks it up.
            if (!InRoom() || it == players_.end()) return;
            master_ = m.masterActor;
            Emit([&](RoomCallbacks& c) { c.OnMasterChanged(it->second); });
          },
          [&](const smsg::Instantiated& m) { HandleInstantiated(m.object); },
          [&](const smsg::Destroyed& m) {
            // Erasing nothing means the view is unknown or already destroyed, so a repeated
            // message raises no callback.
            if (!InRoom() || !objects_.erase(m.viewId)) return;
            // View ids are reused: a new object under this id must not have its first records
            // judged stale against the old sequence.
            lastSequence_.erase(m.viewId);
            writers_.erase(m.viewId);
            Emit([&](RoomCallbacks& c) { c.OnObjectDestroyed(m.viewId); });
          },
          [&](const smsg::Rpc& m) { HandleRpc(m); },
          [&](const smsg::Stream& m) { HandleStream(m); },
          [&](const smsg::Refused& m) {
            // Changes neither the state nor the answer timer; it just passes the refusal on.
            Log::Warning("rooms: the server refused a request: " + m.message);
            Emit([&](RoomCallbacks& c) { c.OnRefused(m.code, m.message); });
          },
      },
      message);
}

}  // namespace platform::rooms
