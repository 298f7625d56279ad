/*
 * Gives the garage's small widgets their behaviour. The three buttons register OnClick under that
 * name so the toolkit's message can reach it, and each acts only on references that are set. The
 * fader runs by itself from Awake through its frame updates until it destroys its object.
 */
#include "garage/SmallGarageWidgets.h"

#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Methods.h"
#include "platform/scene/World.h"

namespace game {

DEFINE_METHODS(QuestionMarkButton, Behaviour, {"OnClick", Method(&QuestionMarkButton::OnClick)})
DEFINE_METHODS(DisableObjectButton, Behaviour, {"OnClick", Method(&DisableObjectButton::OnClick)})
DEFINE_METHODS(QuitGameButton, Behaviour, {"OnClick", Method(&QuitGameButton::OnClick)})

void QuestionMarkButton::OnClick() {
  if (questionParent) {
    questionParent->SetActive(true);
    TheManager::AlphaTweener(questionParent);
  }
  if (questionLabel) questionLabel->text = explanation;
}

void QuestionMarkButton::Fields(FieldVisitor& v) {
  Field(v, "explanation", explanation);
  Field(v, "questionParent", questionParent);
  Field(v, "questionLabel", questionLabel);
}

void DisableObjectButton::OnClick() {
  if (objectToDisable) objectToDisable->SetActive(false);
}

void QuitGameButton::OnClick() { Application::Quit(); }

// Replaces whatever was authored for widget and value: the fade works on its own object's
// rectangle and starts fully opaque.
void StartAlphaFaderUpdate::Awake() {
  widget = GetComponent<LayoutRect>();
  value = 1;
}

void StartAlphaFaderUpdate::Update() {
  // A fader authored without a duration is done at once rather than dividing by zero.
  value = duration > 0 ? value - Time::deltaTime() / duration : -1;
  if (widget) widget->set_alpha(value);
  // Removal needs a value below zero, not zero itself. With a duration of 2 and frames of 0.5
  // seconds the value reaches 0 on the fourth update and the object goes on the fifth. It goes
  // even when there is no widget to fade.
  if (value < 0) Destroy(gameObject().self());
}

void StartAlphaFaderUpdate::Fields(FieldVisitor& v) {
  Field(v, "widget", widget);
  Field(v, "value", value);
  Field(v, "duration", duration);
}

bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(Vector2, const WidgetCamera*) {
  return gameObject().activeInHierarchy();
}

}  // namespace game
