/*
 * Ties the scale of a widget tree to its camera's view. The virtual height comes from manualHeight
 * or the screen, the size helpers derive from it, and ApplyScale turns it into a uniform scale.
 * That runs again on every Update, so a new screen height or orthographicSize needs no
 * notification.
 */
#include "platform/ui/UIRoot.h"

#include "platform/app/Screen.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/InputBridge.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {

Ref<UIRoot> UIRoot::Create(std::string name, int manualHeight) {
  Ref<GameObject> go = GameObject::Create(std::move(name));
  go->AddComponent<WidgetCamera>();
  Ref<UIRoot> root = go->AddComponent<UIRoot>();
  root->manualHeight = manualHeight;
  // Needed after manualHeight is set: a scale applied while the component was being added would
  // have used the default height.
  root->ApplyScale();
  return root;
}

int UIRoot::activeHeight() const { return manualHeight > 0 ? manualHeight : Screen::Height(); }

float UIRoot::pixelSizeAdjustment() const {
  int h = Screen::Height();
  // With manualHeight 1080 on a screen 2160 pixels high this is 0.5, so 3840 pixels of width
  // become 1920 virtual ones.
  return h > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(h) : 1.0f;
}

Vector2 UIRoot::virtualSize() const {
  float k = pixelSizeAdjustment();
  return {Screen::Width() * k, static_cast<float>(activeHeight())};
}

Ref<WidgetCamera> UIRoot::camera() const {
  if (auto c = GetComponent<WidgetCamera>()) return c;
  return GetComponentInChildren<WidgetCamera>(true);
}

void UIRoot::ApplyScale() {
  Ref<WidgetCamera> cam = camera();
  float size = cam ? cam->orthographicSize : 1.0f;
  // The view is 2 * size units high: size 1 and height 1080 give about 0.00185 per virtual pixel.
  // A height of 0 divides by 1 instead.
  float s = 2 * size / static_cast<float>(activeHeight() > 0 ? activeHeight() : 1);
  transform().set_localScale({s, s, s});
}

void UIRoot::Awake() {
  ApplyScale();
  UI::InstallWidgetPresser();
}

void UIRoot::Update() {
  ApplyScale();
  UI::FollowInputPointer();
}

void UIRoot::Fields(FieldVisitor& v) { Field(v, "manualHeight", manualHeight); }

}  // namespace platform
