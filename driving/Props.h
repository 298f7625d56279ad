/*
 * Each component here works alone on the object that carries it and takes its input from fields
 * set from outside. Fields hands those settings to a visitor under fixed names, while state that
 * is found or built at run time is mostly left out of it. The work then happens in the engine's
 * callbacks: Awake for spawning and self-removal, Start for tweens, music and the first terrain
 * build, and the update calls for what changes over time. Methods called by name also need
 * DECLARE_METHODS here and a matching DEFINE_METHODS in the source file. The last classes have no
 * behaviour and just hold references or values.
 */
#pragma once
// Small components the city, its props and its pickup templates carry: moving obstacles,
// distance culling, the height-map terrain, the navigation arrow, spawners, the pickups'
// collected checks, the speed booster, the arena car spawner, faders, music and one-line props.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"

namespace game {

// A forward declaration is enough for the reference in ShopEnterKeeper and saves including the
// button's header here.
class SceneOpenerButton;

// ---- Moving obstacles ------------------------------------------------------------------------
class HammerMover : public Behaviour {
  COMPONENT(HammerMover)
 public:
  float rotateZ = 0;  // degrees
  void Fields(FieldVisitor& v) override { Field(v, "rotateZ", rotateZ); }
  void Start() override;
};

class PlatformMover : public Behaviour {
  COMPONENT(PlatformMover)
 public:
  // Offset from the starting local position to the far end of the path, not a world position.
  Vector3 moveDistance;
  // One way takes 1.5 times this many seconds.
  float movingTime = 1;
  void Fields(FieldVisitor& v) override {
    Field(v, "moveDistance", moveDistance);
    Field(v, "movingTime", movingTime);
  }
  void Start() override;
};

// ---- Distance culling ------------------------------------------------------------------------
class DistanceDisableObject : public Behaviour {
  COMPONENT(DistanceDisableObject)
 public:
  // Compared strictly: at exactly this distance from the gameplay camera the object is off.
  float distance = 100;
  Ref<GameObject> objectToDisable;
  void Fields(FieldVisitor& v) override {
    Field(v, "distance", distance);
    Field(v, "objectToDisable", objectToDisable);
  }
  void Update() override;
};

// ---- Height-map terrain ----------------------------------------------------------------------
class MeshFromHeightMap : public Behaviour {
  COMPONENT(MeshFromHeightMap)
 public:
  // Its width and height set the size of the grid, one unit per pixel. While it is empty, Build
  // does nothing.
  Ref<Texture2D> HeightMap;
  float MaxHeight = 30;
  // A one-shot request: set it to true and the next Update rebuilds the terrain and sets it back.
  bool RebuildTerrain = false;
  // Owned by this component and released at each rebuild, so other code should not hold on to it.
  Ref<Mesh> thisMesh;
  // Stored row by row: pixel (j, i) is at index i * width + j. uvs uses the same order, and tris
  // holds indices into it.
  std::vector<Vector3> verts;
  // Six entries per cell; a 4 by 4 map has 9 cells and so 54 entries.
  std::vector<int> tris;
  std::vector<Vector2> uvs;
  int VertCount = 0;
  void Fields(FieldVisitor& v) override {
    Field(v, "HeightMap", HeightMap);
    Field(v, "MaxHeight", MaxHeight);
    Field(v, "RebuildTerrain", RebuildTerrain);
  }
  void Start() override;
  void Update() override;
  void Build();
};

// ---- Navigation arrow ------------------------------------------------------------------------
class NavArrow : public Behaviour {
  COMPONENT(NavArrow)
 public:
  // Without carTransform the arrow stays put; without target it still follows the car but keeps
  // its last direction.
  Ref<Transform> target, carTransform;
  Vector3 above{0, 2, 0};
  void Fields(FieldVisitor& v) override {
    Field(v, "target", target);
    Field(v, "carTransform", carTransform);
    Field(v, "above", above);
  }
  void LateUpdate() override;
};

// ---- Spawners --------------------------------------------------------------------------------
class InstantiatorAwake : public Behaviour {
  COMPONENT(InstantiatorAwake)
 public:
  // Copied in Awake at this object's pose and as its child; may be empty, in which case nothing is
  // spawned.
  Ref<GameObject> spawnTemplate;
  void Fields(FieldVisitor& v) override { Field(v, "spawnTemplate", spawnTemplate); }

 protected:
  void Awake() override;
};

class ShopIconSpawner : public Behaviour {
  COMPONENT(ShopIconSpawner)
 public:
  // Resource name below "Misc/", without that folder.
  std::string iconNameToSpawn;
  void Fields(FieldVisitor& v) override { Field(v, "iconNameToSpawn", iconNameToSpawn); }

 protected:
  void Awake() override;
};

// The whole set-up of a scene that only shows the car.
class ArenaManager : public Behaviour {
  COMPONENT(ArenaManager)
 public:
  // Marks where the car is created; if it is empty, no car appears.
  Ref<GameObject> carPosition;
  void Fields(FieldVisitor& v) override { Field(v, "carPosition", carPosition); }

 protected:
  void Awake() override;
};

// ---- Pickup self-checks ----------------------------------------------------------------------
class ItemProperties : public Behaviour {
  COMPONENT(ItemProperties)
 public:
  // The two together form the save key, so changing either one makes a collected item come back.
  std::string itemType, itemID;
  void Fields(FieldVisitor& v) override {
    Field(v, "itemType", itemType);
    Field(v, "itemID", itemID);
  }

 protected:
  void Awake() override;
};

class DiamondProperties : public Behaviour {
  COMPONENT(DiamondProperties)
 public:
  // Part of the save key: two diamonds with the same ID would both vanish once one is collected.
  std::string diamondID;
  void Fields(FieldVisitor& v) override { Field(v, "diamondID", diamondID); }

 protected:
  void Awake() override;
};

// ---- Buttons and widgets ---------------------------------------------------------------------
class RepairButton : public Behaviour {
  COMPONENT(RepairButton)
  DECLARE_METHODS()
 public:
  void OnClick();
};

class ShopMapInfoButton : public Behaviour {
  COMPONENT(ShopMapInfoButton)
  DECLARE_METHODS()
 public:
  // The panel to open. Its first child is the part that gets the fade and scale tweens; without a
  // child the panel just appears.
  Ref<GameObject> infoParent;
  void Fields(FieldVisitor& v) override { Field(v, "infoParent", infoParent); }
  void OnClick();
};

// Fades its widget from transparent to opaque over `duration` seconds.
class AlphaFaderClose : public Behaviour {
  COMPONENT(AlphaFaderClose)
 public:
  // Looked up on the same object in Awake, so it is not among the visited fields.
  Ref<Widget> widget;
  // Current alpha, from 0 to 1; Awake resets it, so the fade starts out transparent.
  float value = 0;
  float duration = 1;
  void Fields(FieldVisitor& v) override { Field(v, "duration", duration); }
  void Update() override;

 protected:
  void Awake() override;
};

// ---- Boost and props -------------------------------------------------------------------------
class SpeedBooster : public Behaviour {
  COMPONENT(SpeedBooster)
 public:
  static constexpr float kForce = 50000;  // N, forwards in the body's frame
  // The body to push; while it is empty the booster does nothing.
  Ref<RigidBody> carRigidbody;
  void Fields(FieldVisitor& v) override { Field(v, "carRigidbody", carRigidbody); }
  void FixedUpdate() override;
};

class BasicTurner : public Behaviour {
  COMPONENT(BasicTurner)
 public:
  float speed = 1;  // degrees per physics step about the object's x axis
  void Fields(FieldVisitor& v) override { Field(v, "speed", speed); }
  void FixedUpdate() override;
};

class bomsphere : public Behaviour {
  COMPONENT(bomsphere)
 public:
  void Update() override;

 private:
  // True once the delayed removal has been requested.
  bool asked_ = false;
};

// Props tagged "prop" that it hits get a rigid body and fall.
class propcollision : public Behaviour {
  COMPONENT(propcollision)
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

class MusicPlayer : public Behaviour {
  COMPONENT(MusicPlayer)
  DECLARE_METHODS()
 public:
  // The intro is optional: with one, it plays once and hands over to loop; without one, loop
  // starts at once.
  Ref<AudioClip> intro, loop;
  void Fields(FieldVisitor& v) override {
    Field(v, "intro", intro);
    Field(v, "loop", loop);
  }
  void Start() override;
  // Called by name through Invoke when the intro is nearly over, hence its entry in the method
  // table.
  void playLoop();
};

// Developer aid: F9 writes "screenshot<N>.png" with the first free N.
class TakeScreenshot : public Behaviour {
  COMPONENT(TakeScreenshot)
 public:
  // The last number tried. The search goes on from here, so a higher starting value skips the
  // lower numbers.
  int screenshotCount = 0;
  void Fields(FieldVisitor& v) override { Field(v, "screenshotCount", screenshotCount); }
  void Update() override;
};

// ---- Data holders ----------------------------------------------------------------------------
class ParticleSimulator : public Behaviour {
  COMPONENT(ParticleSimulator)
 public:
  std::vector<Ref<ParticleSystem>> ps;
  void Fields(FieldVisitor& v) override { Field(v, "ps", ps); }
};

// Holds a course's finish and star positions for other code to read; it does nothing with them
// itself.
class ImpossibleKeeper : public Behaviour {
  COMPONENT(ImpossibleKeeper)
 public:
  Ref<Transform> finishTransform;
  std::vector<Ref<Transform>> starTransforms;
  void Fields(FieldVisitor& v) override {
    Field(v, "finishTransform", finishTransform);
    Field(v, "starTransforms", starTransforms);
  }
};

class ShopEnterKeeper : public Behaviour {
  COMPONENT(ShopEnterKeeper)
 public:
  Ref<SceneOpenerButton> button;
  Ref<Label> title, descriptionLabel;
  Ref<TextureWidget> shopIcon;
  // Defined in Props.cpp, which includes the full SceneOpenerButton type that is only declared
  // here.
  void Fields(FieldVisitor& v) override;
};

class HudRootPartKeeper : public Behaviour {
  COMPONENT(HudRootPartKeeper)
 public:
  // The references can be empty until they are filled through Fields, so readers should check
  // them.
  Ref<GameObject> gamePlayParent, pauseParent, shopEnterParent, controllerArrows,
      controllerSteering, controllerAccelerometer;
  void Fields(FieldVisitor& v) override {
    Field(v, "gamePlayParent", gamePlayParent);
    Field(v, "pauseParent", pauseParent);
    Field(v, "shopEnterParent", shopEnterParent);
    Field(v, "controllerArrows", controllerArrows);
    Field(v, "controllerSteering", controllerSteering);
    Field(v, "controllerAccelerometer", controllerAccelerometer);
  }
};

// Has no fields or callbacks of its own; it only gives objects a component of this type.
class FenceMeshMerge : public Behaviour {
  COMPONENT(FenceMeshMerge)
};

// A developer test holder with vehicle test values and no behaviour.
class InspectorSearchTest : public Behaviour {
  COMPONENT(InspectorSearchTest)
 public:
  float testTorque = 0, testMaxSpeed = 0, testSteer = 0, testBrake = 0;
  bool testABS = false, testESP = false, testTCS = false;
  void Fields(FieldVisitor& v) override {
    Field(v, "testTorque", testTorque);
    Field(v, "testMaxSpeed", testMaxSpeed);
    Field(v, "testSteer", testSteer);
    Field(v, "testBrake", testBrake);
    Field(v, "testABS", testABS);
    Field(v, "testESP", testESP);
    Field(v, "testTCS", testTCS);
  }
};

}  // namespace game
