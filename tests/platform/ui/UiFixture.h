/*
 * Sets up the screen and UI root that the widget tests share, and offers a probe that records
 * calls as strings. Tests create widgets with Make and aim the pointer at them with Screen, which
 * turns root-local points into pixels.
 */
#pragma once
// A 1920x1080 screen with a root of 1080 virtual pixels: screen pixel (960 + x, 540 + y) is the
// root's local point (x, y).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace ui_test {

// Receives the toolkit's named messages through its method table.
class Probe : public platform::Behaviour {
  COMPONENT(Probe)
  DECLARE_METHODS()
 public:
  // Calls in order of arrival, so a test can compare the whole sequence at once.
  std::vector<std::string> events;
  void OnPress(bool down) { events.push_back(down ? "press" : "release"); }
  void OnClick() { events.push_back("click"); }
  void OnDrag() { events.push_back("drag"); }
  void OnDragEnd() { events.push_back("dragEnd"); }
  void Hello() { events.push_back("hello"); }
  void Say(std::string s) { events.push_back("say " + s); }
};

class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The size is set before the root is created, so the root starts on the screen that the tests'
    // numbers assume.
    platform::Screen::SetSize(1920, 1080);
    root = platform::UIRoot::Create("UI Root", 1080);
  }
  void TearDown() override {
    EngineTest::TearDown();
    platform::Screen::Reset();
  }

  // The position is local to the parent, or to the root when none is given. hitBox is turned on so
  // that the pointer can find the widget.
  template <class W = platform::Widget>
  platform::Ref<W> Make(const std::string& name, platform::Vector3 at, int w = 100, int h = 100,
                        int depth = 0, platform::Transform* parent = nullptr) {
    platform::Ref<platform::GameObject> go =
        platform::GameObject::Create(name, parent ? *parent : root->transform());
    go->transform().set_localPosition(at);
    platform::Ref<W> widget = go->template AddComponent<W>();
    widget->width = w;
    widget->height = h;
    widget->depth = depth;
    widget->hitBox = true;
    return widget;
  }

  static platform::Vector2 Screen(float x, float y) { return {960 + x, 540 + y}; }

  platform::Ref<platform::UIRoot> root;
};

}  // namespace ui_test
