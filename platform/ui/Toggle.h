#pragma once
// An on/off widget. A click flips it; in a group (group != 0) turning one on turns the others
// off, and a click on the one that is on does nothing unless `optionCanBeNone`. Every change
// runs `onChange`; `activeSprite` shows while it is on (an object with a panel, a whole group such
// as a menu, is shown and hidden with it).
#include "platform/scene/Component.h"
#include "platform/ui/HandlerList.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class Widget;

class Toggle : public Behaviour, public WidgetListener {
  COMPONENT(Toggle)

 public:
  int group = 0;
  bool startsActive = false;
  bool optionCanBeNone = false;
  Ref<Widget> activeSprite;
  HandlerList onChange;

  static Ref<Toggle> current;
  // The toggle that is on in a group, or null.
  static Ref<Toggle> GetActiveToggle(int group);

  bool value() const { return value_; }
  void set_value(bool on);
  bool isOn() const { return value_; }
  void set_isOn(bool on) { set_value(on); }

  void Awake() override;
  void OnClick() override;
  void Fields(FieldVisitor& v) override;

 private:
  void Show();
  bool value_ = false;
};

}  // namespace platform
