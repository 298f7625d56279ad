/*
 * Supplies small component types whose fields cover the kinds of value and reference that content
 * can hold. Each type lists its fields in a Fields method, and the names given there are the keys
 * used in JSON. RegisterFixtureComponents has to run before content names these types.
 */
#pragma once
// Component types for content tests (content, resources and scenes use them).
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Asset.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content_fixtures {

using namespace platform;

// Used both as a single nested record and as a list element, so its keys appear as "limits.min"
// and "stages[0].min".
struct Limits {
  float min = 0;
  float max = 1;
  void Fields(FieldVisitor& v) {
    Field(v, "min", min);
    Field(v, "max", max);
  }
};

enum class Side { Left, Right };

}  // namespace content_fixtures

// Stands at global scope, which is why the namespace is closed before it and reopened after it.
ENUM_NAMES(content_fixtures::Side, {content_fixtures::Side::Left, "Left"},
           {content_fixtures::Side::Right, "Right"})

namespace content_fixtures {
using namespace platform;

// Every plain kind of field.
class Gauge : public Behaviour {
  COMPONENT(Gauge)
 public:
  // The loader tests expect these defaults wherever content leaves a field out, such as 5 spokes.
  bool driven = false;
  int spokes = 5;
  float radius = 0.3f;
  std::string label = "none";
  Vector2 size{1, 2};
  Vector3 offset;
  Quaternion tilt;
  Color paint = Color::white;
  Side side = Side::Left;
  Limits limits;
  std::vector<float> curve;
  std::vector<Limits> stages;
  void Fields(FieldVisitor& v) override {
    Field(v, "driven", driven);
    Field(v, "spokes", spokes);
    Field(v, "radius", radius);
    Field(v, "label", label);
    Field(v, "size", size);
    Field(v, "offset", offset);
    Field(v, "tilt", tilt);
    Field(v, "paint", paint);
    Field(v, "side", side);
    Field(v, "limits", limits);
    Field(v, "curve", curve);
    Field(v, "stages", stages);
  }
};

// References of every shape.
class Keeper : public Component {
  COMPONENT(Keeper)
 public:
  Ref<GameObject> body;
  Ref<Gauge> gauge;
  Ref<Transform> pivot;
  Ref<Keeper> keeper;
  Ref<Component> any;
  std::vector<Ref<Gauge>> gauges;
  Ref<GameObject> prefab;  // another template, by resource path
  Ref<Asset> skin;
  // The registry test finds gauge by its place as second and skin as last, so new fields belong
  // between them.
  void Fields(FieldVisitor& v) override {
    Field(v, "body", body);
    Field(v, "gauge", gauge);
    Field(v, "pivot", pivot);
    Field(v, "keeper", keeper);
    Field(v, "any", any);
    Field(v, "gauges", gauges);
    Field(v, "prefab", prefab);
    Field(v, "skin", skin);
  }
};

// A component without fields that is not a behaviour.
class Marker : public Component {
  COMPONENT(Marker)
};

// Can run before every test, since registering the same type again is accepted.
inline void RegisterFixtureComponents() {
  REGISTER_COMPONENT(Gauge);
  REGISTER_COMPONENT(Keeper);
  REGISTER_COMPONENT(Marker);
}

}  // namespace content_fixtures
