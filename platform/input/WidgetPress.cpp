#include "platform/input/WidgetPress.h"

#include <string>

#include "platform/app/Log.h"
#include "platform/app/ShortQuote.h"

namespace platform {
namespace {

WidgetPress::Presser& Current() {
  static WidgetPress::Presser presser;
  return presser;
}

std::string_view ActionName(WidgetAction action) {
  switch (action) {
    case WidgetAction::Press:
      return "press";
    case WidgetAction::Release:
      return "release";
    case WidgetAction::Click:
      return "click";
    case WidgetAction::Hold:
      return "hold";
    case WidgetAction::LetGo:
      return "let go of";
  }
  return "press";
}

}  // namespace

void WidgetPress::Install(Presser presser) { Current() = std::move(presser); }
void WidgetPress::Uninstall() { Current() = nullptr; }
bool WidgetPress::Installed() { return static_cast<bool>(Current()); }

bool WidgetPress::Send(std::string_view path, WidgetAction action) {
  std::string what = std::string(ActionName(action)) + " " + ShortQuote(path);
  if (!Current()) {
    Log::Error("cannot " + what + ": no widget toolkit is installed");
    return false;
  }
  if (Current()(path, action)) return true;
  Log::Error("cannot " + what + ": the widget is missing or takes no pointer events");
  return false;
}

}  // namespace platform
