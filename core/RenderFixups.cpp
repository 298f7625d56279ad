/*
 * Two components that push a setting down an object's hierarchy: one the render layer, the other
 * the shadow flags. Both share one timing scheme: Awake and Start test useStart in opposite ways,
 * so with unchanged options just one of them does the work, and callManually blocks both. The edit
 * methods work on the hierarchy as it is when called, so objects added later need another call.
 */
#include "core/LayerEditor.h"
#include "core/MeshShadowEditor.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"

namespace game {

// ---- LayerEditor --------------------------------------------------------------------------------

DEFINE_METHODS(LayerEditor, Behaviour, {"EditLayers", Method(&LayerEditor::EditLayers)})

void LayerEditor::Fields(FieldVisitor& v) {
  Field(v, "layerNo", layerNo);
  Field(v, "useStart", useStart);
  Field(v, "callManually", callManually);
}

namespace {

// Walks the tree depth first and sets children only, which is why the starting object keeps its
// own layer.
void SetLayerBelow(const GameObject& object, int layer) {
  for (const auto& child : object.children()) {
    child->set_layer(layer);
    SetLayerBelow(*child, layer);
  }
}

}  // namespace

void LayerEditor::EditLayers() { SetLayerBelow(gameObject(), layerNo); }

void LayerEditor::Awake() {
  if (!callManually && !useStart) EditLayers();
}

void LayerEditor::Start() {
  if (!callManually && useStart) EditLayers();
}

// ---- MeshShadowEditor ---------------------------------------------------------------------------

DEFINE_METHODS(MeshShadowEditor, Behaviour,
               {"EditRenderers", Method(&MeshShadowEditor::EditRenderers)})

void MeshShadowEditor::Fields(FieldVisitor& v) {
  Field(v, "editCastingShadows", editCastingShadows);
  Field(v, "editReceivingShadows", editReceivingShadows);
  Field(v, "castShadows", castShadows);
  Field(v, "receiveShadows", receiveShadows);
  Field(v, "useStart", useStart);
  Field(v, "callManually", callManually);
}

void MeshShadowEditor::EditRenderers() {
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
    // Each setting has two flags: the edit flag decides whether it is touched, the other gives the
    // value. With editCastingShadows false a renderer keeps its casting mode, whatever castShadows
    // says.
    if (editCastingShadows)
      renderer->shadowCastingMode = castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
    if (editReceivingShadows) renderer->receiveShadows = receiveShadows;
  }
}

void MeshShadowEditor::Awake() {
  if (!callManually && !useStart) EditRenderers();
}

void MeshShadowEditor::Start() {
  if (!callManually && useStart) EditRenderers();
}

}  // namespace game
