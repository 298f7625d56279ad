/*
 * Fills Probe's method table, pairing names with member functions; a method left out of it can't
 * be reached by name from messages or bound handlers.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/scene/Methods.h"

namespace ui_test {

DEFINE_METHODS(Probe, platform::Behaviour, {"OnPress", platform::Method(&Probe::OnPress)},
               {"OnClick", platform::Method(&Probe::OnClick)},
               {"OnDrag", platform::Method(&Probe::OnDrag)},
               {"OnDragEnd", platform::Method(&Probe::OnDragEnd)},
               {"Hello", platform::Method(&Probe::Hello)}, {"Say", platform::Method(&Probe::Say)})

}  // namespace ui_test
