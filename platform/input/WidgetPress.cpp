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

}  // namespace

void WidgetPress::Install(Presser presser) { Current() = std::move(presser); }
void WidgetPress::Uninstall() { Current() = nullptr; }
bool WidgetPress::Installed() { return static_cast<bool>(Current()); }

bool WidgetPress::Send(std::string_view path, WidgetAction action) {
  std::string what = std::string(EnumName(action)) + " " + ShortQuote(path);
  if (!Current()) {
    Log::Error("cannot " + what + ": no widget toolkit is installed");
    return false;
  }
  if (Current()(path, action)) return true;
  Log::Error("cannot " + what + ": the widget is missing or takes no pointer events");
  return false;
}

}  // namespace platform
