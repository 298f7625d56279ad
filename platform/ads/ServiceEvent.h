#pragma once
// A list of handlers for one service event. Connect returns an id that Disconnect takes, so a
// subscriber can remove exactly what it added. While the event is raised, a handler removed by an
// earlier one is not called any more; one added waits for the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

using HandlerId = std::uint64_t;

template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerId Connect(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Disconnect(HandlerId id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  int Count() const { return static_cast<int>(handlers_.size()); }

  void Raise(Args... args) const {
    const std::vector<Entry> now = handlers_;
    for (const Entry& e : now) {
      if (Connected(e.id)) e.handler(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };
  bool Connected(HandlerId id) const {
    for (const Entry& e : handlers_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> handlers_;
  HandlerId lastId_ = 0;
};

}  // namespace platform
