/*
 * Runs a thread that writes the newest published entry to the directory, and writes it again after
 * a second without a new one. Publish and the thread share state under one mutex, which is
 * released during the directory write, so a publisher does not wait for the network. Destruction
 * sets the stop flag, wakes the thread and joins it; the thread unregisters the entry as its last
 * act.
 */
#include "platform/rooms/DirectoryRegistrar.h"

#include <chrono>

#include "platform/app/Log.h"
#include "platform/rooms/Directory.h"

namespace platform::rooms {

DirectoryRegistrar::DirectoryRegistrar(std::string redisHost, std::uint16_t redisPort)
    : host_(std::move(redisHost)), port_(redisPort), thread_([this] { Run(); }) {}

DirectoryRegistrar::~DirectoryRegistrar() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DirectoryRegistrar::Publish(ServerEntry entry) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(entry);
  }
  wake_.notify_one();
}

bool DirectoryRegistrar::registered() const {
  std::lock_guard lock(mutex_);
  return registered_;
}

void DirectoryRegistrar::Run() {
  Directory directory(host_, port_);
  const std::string where = host_ + ":" + std::to_string(port_);
  std::optional<ServerEntry> last;
  std::optional<bool> wasOk;  // unknown until the first write, so its outcome is told
  bool everRegistered = false;
  std::unique_lock lock(mutex_);
  while (!stop_) {
    wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_ || pending_; });
    // Stop is checked before pending_, so an entry still waiting at shutdown is not written.
    if (stop_) break;
    if (pending_) {
      last = std::move(pending_);
      pending_.reset();
    }
    if (!last) continue;
    address_ = last->address;
    lock.unlock();
    const bool ok = directory.Register(*last);
    // Only a change of outcome is logged: fail, fail, ok, ok gives one warning and one
    // "registered" line.
    if (ok && wasOk != true)
      Log::Info(std::string(everRegistered ? "rooms: back in the directory at "
                                           : "rooms: registered in the directory at ") +
                where + " as " + last->address);
    if (!ok && wasOk != false)
      Log::Warning("rooms: the directory at " + where + " cannot be reached (" +
                   directory.error() + "); serving rooms locally until it returns");
    everRegistered = everRegistered || ok;
    wasOk = ok;
    lock.lock();
    registered_ = ok;
  }
  const std::string address = address_;
  lock.unlock();
  if (!address.empty()) directory.Unregister(address);
}

}  // namespace platform::rooms
