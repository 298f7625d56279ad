/*
 * Forwards widget actions to whichever presser is installed and turns a refusal into one logged
 * line, which stays readable until the next refusal or a runtime reset.
 */
#include "platform/input/WidgetPress.h"

#include <string>

#include "platform/app/Log.h"
#include "platform/app/ShortQuote.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

WidgetPress::Presser& Current() {
  static WidgetPress::Presser presser;
  return presser;
}

std::string& LastFailure() {
  static std::string line;
  return line;
}

// The reset clears the failure line but leaves the presser installed.
const bool kResetHook =
    (Runtime::AddResetHook("input.widgetPress", [] { LastFailure().clear(); }), true);

}  // namespace

void WidgetPress::Install(Presser presser) { Current() = std::move(presser); }
void WidgetPress::Uninstall() { Current() = nullptr; }
bool WidgetPress::Installed() { return static_cast<bool>(Current()); }

bool WidgetPress::Send(std::string_view path, WidgetAction action) {
  // Calling an empty std::function throws, so a missing presser becomes an ordinary refusal. A
  // later success does not clear the stored line.
  std::string why = Current() ? Current()(path, action) : "no widget toolkit is installed";
  if (why.empty()) return true;
  LastFailure() =
      "cannot " + std::string(EnumName(action)) + " " + ShortQuote(path, 200) + ": " + why;
  Log::Error(LastFailure());
  return false;
}

const std::string& WidgetPress::lastFailure() { return LastFailure(); }

}  // namespace platform
