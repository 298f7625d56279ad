#pragma once
// Where the widget toolkit meets platform/input: input scripts press widgets by path through
// input's widget-press hook, and the mouse (button 0) or the first touch drives UI::Pointer.
// A widget root installs both when it wakes; apps and tests may call these directly.
namespace platform::UI {

// Installs the presser: press, release and click by object path. Harmless to repeat.
void InstallWidgetPresser();
// Feeds UI::Pointer from the input state of this frame; runs at most once a frame.
void FollowInputPointer();

}  // namespace platform::UI
