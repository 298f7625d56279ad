#pragma once
// Small steps the challenge set-up routines share that need no controller state: the player
// car's body and transform, the follow camera's turn, the course marker made or shown again.
#include <string>

#include "challenges/EventRecord.h"
#include "core/Prelude.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game::challenge_steps {

Ref<RigidBody> CarBody();
Ref<Transform> CarTransform();
void TurnCameraTo(const Quaternion& rotation);
// Puts the car on a challenge's start, turned as the start is. A start (a starter's record, a
// course's first gate) stands where its trigger is, up to a metre over the road, so the car is
// set down on the road under it at the height it rides at now rather than dropped into the
// countdown; with no road under the start it stands at the start itself.
void PutCarOnStart(const Vector3& at, const Quaternion& rotation);
// The marker of a course: the existing one shown again, or a new one from `path` scaled by
// `scale`.
Ref<GameObject> Marker(Ref<GameObject>& marker, const char* path, float scale);
// The gate list of a course root's CheckPointKeeper; empty without one.
std::vector<Ref<GameObject>> CourseGates(const Ref<GameObject>& course);
// A course template: offline "Events/<level>/<folder>/<eventNo>_<eventType>" of the run at
// its stored level; online "EventsOnline/<room level>/<folder>/<room variant>_<kind>".
std::string CoursePath(const EventRecord& run, const char* folder);
std::string OnlineCoursePath(const char* folder, const char* kind);
// Every mesh under a course receives shadows and casts none.
void ReceiveShadowsOnly(const Ref<GameObject>& course);
// The object destroyed, when there is one, and the reference cleared.
void DestroyAndForget(Ref<GameObject>& object);
// Both drift switches of the hub and the player's car at once, the wheels re-gripped for them.
void SetDriftFriction(bool on);

}  // namespace game::challenge_steps
