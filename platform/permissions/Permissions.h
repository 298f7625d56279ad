#pragma once
// The operating system's runtime permissions, as a stand-in a test or a person can set up: each
// named permission is granted, refused (a request is turned down at once), or asked (a request
// shows the system's question, answered from a script). Callbacks arrive on the main thread in a
// later frame, as the system's would. Unknown permissions read as granted.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PermissionState { Granted, Refused, Ask };
// How the player answers the system's question. GrantNotKept reports a grant that a later test
// does not confirm (the player revoked it, or the system lied).
enum class PermissionAnswer { Grant, Refuse, GrantNotKept };

class Permissions {
 public:
  using Callback = std::function<void(const std::string& permission)>;

  static bool HasUserAuthorizedPermission(std::string_view permission);
  // Asks for the permission; exactly one of the callbacks runs in a later frame.
  static void RequestUserPermission(std::string_view permission, Callback granted,
                                    Callback refused);

  // ---- Set-up of the stand-in ----
  static void Set(std::string_view permission, PermissionState state);
  // Answers for the next questions of an asked permission, in order; with none left the player
  // refuses.
  static void ScriptAnswers(std::string_view permission, std::vector<PermissionAnswer> answers);
  // Requests made since the last reset.
  static int RequestCount(std::string_view permission);
  // Everything granted again, no scripts, no counts.
  static void Reset();
};

}  // namespace platform
