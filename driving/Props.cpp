// The city's small prop and utility components.
#include "driving/Props.h"

#include <filesystem>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneOpenerButton.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/render/ScreenCapture.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace game {

// ---- Moving obstacles ------------------------------------------------------------------------

void HammerMover::Start() {
  // Each swing to rotateZ takes 3 seconds and then plays backwards, without end.
  Tween::RotateTo(gameObject(), Tween::Args("z", rotateZ, "time", 3, "looptype", "pingPong",
                                            "easetype", "easeInOutQuad"));
}

void PlatformMover::Start() {
  // The target is worked out once, from the local position at start, and "islocal" makes the tween
  // read it in the same space. A movingTime of 2 gives 3 seconds each way.
  Tween::MoveTo(gameObject(), Tween::Args("position", transform().localPosition() + moveDistance,
                                          "time", movingTime * 1.5f, "islocal", true, "looptype",
                                          "pingPong", "easetype", "easeInOutCubic"));
}

// ---- Distance culling ------------------------------------------------------------------------

void DistanceDisableObject::Update() {
  if (!objectToDisable || !TheManager::mainGamePlayCam) return;
  // Measures to this component's own object, not to objectToDisable, so the result does not depend
  // on where the switched object is.
  const float d = Vector3::Distance(TheManager::mainGamePlayCam->transform().position(),
                                    transform().position());
  objectToDisable->SetActive(d < distance);
}

// ---- Height-map terrain ----------------------------------------------------------------------

void MeshFromHeightMap::Start() { Build(); }

void MeshFromHeightMap::Update() {
  if (!RebuildTerrain) return;
  // Cleared before building, so one request gives one rebuild. Without a height map the request is
  // dropped and the old mesh stays.
  RebuildTerrain = false;
  Build();
}

// Makes one vertex per pixel and two triangles per square of four neighbouring pixels, then
// replaces the old mesh.
void MeshFromHeightMap::Build() {
  if (!HeightMap) return;
  const int w = HeightMap->width(), h = HeightMap->height();
  const Vector3 origin(transform().position().x - w * 0.5f, 0, transform().position().z - h * 0.5f);
  verts.assign(std::size_t(w) * h, {});
  uvs.assign(verts.size(), {});
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) {
      // Only the red channel counts: with a MaxHeight of 30, a red of 0.5 gives a height of 15.
      const float height = MaxHeight * HeightMap->GetPixel(j, i).r;
      verts[i * w + j] = origin + Vector3(float(i), height, float(j));
      uvs[i * w + j] = Vector2(float(j) / w, float(i) / w);
    }
  // The clamp to 0 keeps an empty texture from producing a negative count, which would turn into a
  // huge size.
  tris.assign(std::size_t(std::max(w - 1, 0)) * std::max(h - 1, 0) * 6, 0);
  for (int r = 0; r + 1 < h; ++r)
    for (int c = 0; c + 1 < w; ++c) {
      const int v = r * w + c;
      const int at = 6 * (r * (w - 1) + c);
      // On a map 3 pixels wide, the cell at row 1, column 1 has v = 4 and writes 7, 4, 8 and 4, 5,
      // 8 from index 18. The corner order sets which side of the triangles faces out, so it must
      // be the same in both.
      const int cell[6] = {v + w, v, v + w + 1, v, v + 1, v + w + 1};
      std::copy(cell, cell + 6, tris.begin() + at);
    }
  // The mesh is made at run time and belongs to this component, so the old one is released before
  // the field is overwritten.
  if (thisMesh) RuntimeAssets::Release(thisMesh);
  thisMesh = RuntimeAssets::Make<Mesh>();
  thisMesh->set_vertices(verts);
  thisMesh->set_uv(uvs);
  thisMesh->set_triangles(tris);
  thisMesh->RecalculateBounds();
  // Normals are derived from the vertices and triangles, so both must be set first.
  thisMesh->RecalculateNormals();
  if (const auto filter = GetComponent<MeshFilter>()) filter->set_sharedMesh(thisMesh);
  VertCount = w * h;
}

// ---- Navigation arrow ------------------------------------------------------------------------

void NavArrow::LateUpdate() {
  if (!carTransform) return;
  // Moves before turning, because the direction to the target depends on the arrow's new position.
  // The offset is added in world axes and does not tilt with the car.
  transform().set_position(carTransform->position() + above);
  if (target) transform().LookAt(target->position());
}

// ---- Spawners --------------------------------------------------------------------------------

void InstantiatorAwake::Awake() {
  // Nothing is spawned in online mode.
  if (TheManager::onlineMode || !spawnTemplate) return;
  Resources::Instantiate(spawnTemplate, transform().position(), transform().rotation(),
                         transform());
}

void ShopIconSpawner::Awake() {
  Resources::Instantiate(Resources::Load<GameObject>("Misc/" + iconNameToSpawn),
                         transform().position(), Quaternion::identity, transform());
}

void ArenaManager::Awake() {
  // The time scale is global, so a value left by an earlier scene would otherwise still apply
  // here.
  Time::set_timeScale(1);
  if (carPosition) TheManager::CreateCarForGamePlay(carPosition->transform());
  Log::Debug("buradamii");
}

// ---- Pickup self-checks ----------------------------------------------------------------------

void ItemProperties::Awake() {
  // The pickup checks its own save entry and removes itself when it was collected before, so it
  // cannot be taken twice.
  if (Saved::Get(keys::ItemCollected(itemType, itemID)) == 1) Destroy(&gameObject());
}

void DiamondProperties::Awake() {
  if (Saved::Get(keys::DiamondCollected(diamondID)) == 1) Destroy(&gameObject());
}

// ---- Buttons and widgets ---------------------------------------------------------------------

void RepairButton::OnClick() { TheManager::RepairCarBody(); }
DEFINE_METHODS(RepairButton, Behaviour, {"OnClick", Method(&RepairButton::OnClick)})

void ShopMapInfoButton::OnClick() {
  if (!infoParent) return;
  const Ref<Transform> first = infoParent->transform().GetChild(0);
  // Shrunk before the panel is switched on, so it does not show at full size before the scale
  // tween starts.
  if (first) first->set_localScale({0.1f, 0.1f, 0.1f});
  infoParent->SetActive(true);
  if (!first) return;
  const Ref<GameObject> content(&first->gameObject());
  TheManager::AlphaTweener(content);
  TheManager::ScaleTweener(content);
}
DEFINE_METHODS(ShopMapInfoButton, Behaviour, {"OnClick", Method(&ShopMapInfoButton::OnClick)})

void AlphaFaderClose::Awake() {
  widget = GetComponent<Widget>();
  value = 0;
}

void AlphaFaderClose::Update() {
  // With a duration of 2, a frame of 0.02 s adds 0.01, giving 100 frames to full. A duration of
  // zero or less goes straight to opaque and avoids the division.
  value = duration > 0 ? std::min(value + Time::deltaTime() / duration, 1.0f) : 1.0f;
  if (widget) widget->set_alpha(value);
}

// ---- Boost and props -------------------------------------------------------------------------

void SpeedBooster::FixedUpdate() {
  // Applied on each physics step while the component runs, so the push lasts as long as the
  // booster is active.
  if (carRigidbody) carRigidbody->AddRelativeForce({0, 0, kForce});
}

void BasicTurner::FixedUpdate() { transform().Rotate(Vector3(speed, 0, 0)); }

void bomsphere::Update() {
  // Update keeps running during the half-second delay; the flag makes sure that the removal is
  // requested once.
  if (asked_) return;
  asked_ = true;
  Destroy(&gameObject(), 0.5f);
}

void propcollision::OnCollisionEnter(const Collision& collision) {
  const Ref<GameObject>& other = collision.gameObject;
  if (!other || !other->CompareTag("prop")) return;
  // A prop that already has a body, for instance from an earlier hit, is left as it is.
  if (!other->GetComponent<RigidBody>()) other->AddComponent<RigidBody>();
}

void MusicPlayer::Start() {
  const auto source = GetComponent<AudioSource>();
  if (!source) return;
  if (intro) {
    source->clip = intro;
    source->loop = false;
    source->Play();
    // The loop is due 0.02 s before the intro ends, which avoids a gap between the two. The name
    // must match the one registered below.
    Invoke("playLoop", intro->length() - 0.02f);
  } else {
    source->clip = loop;
    source->loop = true;
    source->Play();
  }
}

void MusicPlayer::playLoop() {
  const auto source = GetComponent<AudioSource>();
  if (!source) return;
  source->clip = loop;
  source->Play();
  source->loop = true;
}
DEFINE_METHODS(MusicPlayer, Behaviour, {"playLoop", Method(&MusicPlayer::playLoop)})

void TakeScreenshot::Update() {
  if (!Input::GetKeyDown(KeyCode::F9)) return;
  auto name = [&] { return "screenshot" + std::to_string(screenshotCount) + ".png"; };
  // Counts up before testing, so a number used in this session is not tried again even if its file
  // is not on disk yet. With the count at 0 and screenshot1.png present, the result is
  // screenshot2.png.
  do {
    ++screenshotCount;
  } while (std::filesystem::exists(ScreenCapture::Directory() / name()));
  ScreenCapture::CaptureScreenshot(name());
}

void ShopEnterKeeper::Fields(FieldVisitor& v) {
  Field(v, "button", button);
  Field(v, "title", title);
  Field(v, "shopIcon", shopIcon);
  Field(v, "descriptionLabel", descriptionLabel);
}

}  // namespace game
