#pragma once
// How input scripts press widgets without knowing the widget toolkit: the toolkit installs a
// presser that finds the widget at a path ("Canvas/Controls/Gas") and delivers the press, the
// release or a whole click. The toolkit depends on input, never the reverse.
#include <functional>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace platform {

// Press, Release and Click move the toolkit's one pointer. Hold and LetGo press and release a
// widget on its own, as a second finger would, so keys can hold several controls at once; letting
// go also clicks it.
enum class WidgetAction { Press, Release, Click, Hold, LetGo };

class WidgetPress {
 public:
  // Answers "" when the widget took the action, else why not ("it is covered by 'Menu/Popup'").
  using Presser = std::function<std::string(std::string_view path, WidgetAction action)>;

  static void Install(Presser presser);
  static void Uninstall();
  static bool Installed();
  // False, with one error line naming the widget and why, when no toolkit is installed or the
  // widget could not take the action; lastFailure() keeps that line.
  static bool Send(std::string_view path, WidgetAction action);
  static const std::string& lastFailure();
};

}  // namespace platform

ENUM_NAMES(platform::WidgetAction, {platform::WidgetAction::Press, "press"},
           {platform::WidgetAction::Release, "release"}, {platform::WidgetAction::Click, "click"},
           {platform::WidgetAction::Hold, "hold"}, {platform::WidgetAction::LetGo, "let go of"})
