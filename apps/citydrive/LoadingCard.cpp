/*
 * Builds a small UI tree of its own, a backdrop with two lines of text, and renders it once. It
 * needs an open window but no loaded scene, so main calls it between OpenDisplay and the first
 * scene's load.
 */
#include "apps/citydrive/LoadingCard.h"

#include "platform/render/RenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace citydrive {

using namespace platform;

namespace {

void Line(UIRoot& root, const char* text, int size, float y) {
  Ref<GameObject> line = GameObject::Create(text, root.transform());
  Ref<Label> label = line->AddComponent<Label>();
  label->text = text;
  label->fontSize = size;
  label->width = 900;
  // Half as much again as the font size, in whole numbers: 64 gives 96, 32 gives 48.
  label->height = size * 3 / 2;
  line->transform().set_localPosition({0, y, 0});
}

}  // namespace

void ShowLoadingCard() {
  Ref<UIRoot> root = UIRoot::Create("Loading", 1080);
  Ref<GameObject> plate = GameObject::Create("Backdrop", root->transform());
  Ref<Widget> fill = plate->AddComponent<Widget>();
  fill->color = {0.09f, 0.1f, 0.13f, 1};  // the game's dark plate colour, never black
  fill->width = 4000;
  fill->height = 3000;
  // Below the labels, which keep their default depth, so the plate does not cover the text.
  fill->depth = -1;
  Line(*root, "CITY DRIVE", 64, 40);
  Line(*root, "LOADING...", 32, -60);
  Rendering::RenderFrame();
}

}  // namespace citydrive
