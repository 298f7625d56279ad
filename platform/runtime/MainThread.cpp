/*
 * Holds posted work in one mutex-guarded queue, counts each item down once per Pump and runs those
 * that reach zero on the thread that pumps.
 */
#include "platform/runtime/MainThread.h"

#include <mutex>
#include <vector>

#include "platform/scene/CallbackGuard.h"

namespace platform::MainThread {
namespace {

struct Item {
  std::function<void()> work;
  int framesLeft;
};

// A function-local static is built on first use, so posting works even during static
// initialisation.
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<Item>& Queue() {
  static std::vector<Item> q;
  return q;
}

}  // namespace

void Post(std::function<void()> work, int frames) {
  std::lock_guard lock(Mutex());
  Queue().push_back({std::move(work), frames < 1 ? 1 : frames});
}

void Pump() {
  std::vector<Item> due;
  {
    std::lock_guard lock(Mutex());
    std::vector<Item> keep;
    for (Item& item : Queue()) {
      // Work posted with frames 2 drops to 1 and stays on the first Pump, then reaches 0 and runs
      // on the second.
      if (--item.framesLeft <= 0)
        due.push_back(std::move(item));
      else
        keep.push_back(std::move(item));
    }
    Queue() = std::move(keep);
  }
  // Run outside the lock: work may post more work, which waits for a later frame.
  for (Item& item : due) Guarded(nullptr, "posted work", item.work);
}

// Items that a running Pump has already moved to its due list are not affected.
void Clear() {
  std::lock_guard lock(Mutex());
  Queue().clear();
}

int Pending() {
  std::lock_guard lock(Mutex());
  return static_cast<int>(Queue().size());
}

}  // namespace platform::MainThread
