/*
 * Lists by hand the component types that widget content may name, in one flat function with no
 * state of its own. A type added to this list needs its header included above as well as its line
 * below.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/DragScrollList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScreenKit.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {

void RegisterUiComponents() {
  REGISTER_COMPONENT(UIRoot);
  REGISTER_COMPONENT(WidgetCamera);
  // The plain Widget is listed beside the types that draw, since content can use it alone as an
  // invisible touch area.
  REGISTER_COMPONENT(Widget);
  REGISTER_COMPONENT(HueStrip);
  REGISTER_COMPONENT(SaturationBrightnessSquare);
  REGISTER_COMPONENT(ColorIndicator);
  REGISTER_COMPONENT(Panel);
  REGISTER_COMPONENT(Label);
  REGISTER_COMPONENT(Sprite);
  REGISTER_COMPONENT(TextureWidget);
  REGISTER_COMPONENT(Button);
  REGISTER_COMPONENT(Slider);
  REGISTER_COMPONENT(Toggle);
  REGISTER_COMPONENT(ScrollList);
  REGISTER_COMPONENT(CenterOnChild);
  REGISTER_COMPONENT(DragScrollList);
  // Only the concrete tweens appear. Their bases, Tweener and FromToTween, leave OnUpdate pure
  // virtual, so neither can be created as a component.
  REGISTER_COMPONENT(AlphaTween);
  REGISTER_COMPONENT(PositionTween);
  REGISTER_COMPONENT(ScaleTween);
  REGISTER_COMPONENT(RotationTween);
  REGISTER_COMPONENT(ColorTween);
  REGISTER_COMPONENT(Canvas);
  REGISTER_COMPONENT(Text);
  REGISTER_COMPONENT(Image);
  REGISTER_COMPONENT(EventSystem);
  REGISTER_COMPONENT(StandaloneInputModule);
}

}  // namespace platform
