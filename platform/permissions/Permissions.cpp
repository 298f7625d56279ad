/*
 * Holds one table of permissions by name and answers queries and requests from it. A request is
 * counted and decided during the call itself, using up a scripted answer and changing the state
 * where needed; only the callback is posted to the main thread. A query made straight after a
 * request therefore already sees the new state. Queries leave the table unchanged, while requests
 * and set-up calls create the entry they need.
 */
#include "platform/permissions/Permissions.h"

#include <deque>
#include <map>

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct Entry {
  PermissionState state = PermissionState::Granted;
  std::deque<PermissionAnswer> answers;
  int requests = 0;
};

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  // A static initialiser runs once, so the reset hook is registered on the first use of the table
  // and not again.
  static const bool hooked = [] {
    Runtime::AddResetHook("Permissions", [] { Permissions::Reset(); });
    return true;
  }();
  (void)hooked;
  return table;
}

Entry& At(std::string_view permission) {
  auto& table = Table();
  auto it = table.find(permission);
  if (it == table.end()) it = table.emplace(std::string(permission), Entry{}).first;
  return it->second;
}

// Whether the request ends in the granted callback, and what the permission is afterwards.
bool Answer(Entry& entry) {
  switch (entry.state) {
    case PermissionState::Granted:
      return true;
    case PermissionState::Refused:
      return false;
    case PermissionState::Ask:
      break;
  }
  PermissionAnswer answer = PermissionAnswer::Refuse;
  if (!entry.answers.empty()) {
    answer = entry.answers.front();
    entry.answers.pop_front();
  }
  if (answer == PermissionAnswer::Grant) entry.state = PermissionState::Granted;
  // GrantNotKept returns true but leaves the state at Ask: the granted callback runs, yet
  // HasUserAuthorizedPermission still says false and the next request takes the next answer.
  return answer != PermissionAnswer::Refuse;
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) {
  auto& table = Table();
  auto it = table.find(permission);
  return it == table.end() || it->second.state == PermissionState::Granted;
}

void Permissions::RequestUserPermission(std::string_view permission, Callback granted,
                                        Callback refused) {
  Entry& entry = At(permission);
  ++entry.requests;
  const bool yes = Answer(entry);
  // The name is copied because the view may not outlive this call.
  MainThread::Post([name = std::string(permission), yes, granted = std::move(granted),
                    refused = std::move(refused)] {
    const Callback& answer = yes ? granted : refused;
    if (answer) answer(name);
  });
}

void Permissions::Set(std::string_view permission, PermissionState state) {
  At(permission).state = state;
}

void Permissions::ScriptAnswers(std::string_view permission,
                                std::vector<PermissionAnswer> answers) {
  // Replaces answers left over from an earlier script instead of adding to them.
  At(permission).answers.assign(answers.begin(), answers.end());
}

int Permissions::RequestCount(std::string_view permission) {
  auto& table = Table();
  auto it = table.find(permission);
  return it == table.end() ? 0 : it->second.requests;
}

void Permissions::Reset() { Table().clear(); }

}  // namespace platform
