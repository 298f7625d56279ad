#pragma once
// A clickable widget: its colour follows the pointer (normal, hover, pressed, disabled) and a
// click runs `onClick`. A disabled button takes no pointer events at all.
#include <functional>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/HandlerList.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class Widget;

class Button : public Behaviour, public WidgetListener {
  COMPONENT(Button)

 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  Ref<GameObject> tweenTarget;  // whose widget takes the state colours; null: this object
  Color hover{0.88f, 0.88f, 0.88f, 1};
  Color pressed{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  HandlerList onClick;

  // The button whose handlers are running.
  static Ref<Button> current;
  // Called for every click of an enabled button, before its handlers (the scene's click sound);
  // one listener at a time, cleared by a reset.
  static void SetClickListener(std::function<void(Button&)> listener);

  bool isEnabled() const { return isEnabled_ && enabled(); }
  void set_isEnabled(bool value);
  // The colour of the normal state; read from the widget when first needed.
  Color defaultColor() const;
  void set_defaultColor(Color c);
  State state() const { return state_; }

  void OnPress(bool down) override;
  void OnClick() override;
  void OnHover(bool over) override;
  void Fields(FieldVisitor& v) override;

 private:
  Widget* TargetWidget() const;
  void SetState(State s);

  bool isEnabled_ = true;
  State state_ = State::Normal;
  mutable bool defaultKnown_ = false;
  mutable Color defaultColor_ = Color::white;
};

}  // namespace platform
