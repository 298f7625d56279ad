#pragma once
// A tween request read from its named parameters once, when it is made.
#include <optional>
#include <string>

#include "platform/text/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenParams.h"

namespace platform {

class Transform;

enum class TweenKind { Move, Rotate, Scale, Value };
enum class LoopType { None, Loop, PingPong };

struct TweenRequest {
  TweenKind kind = TweenKind::Move;
  bool relative = false;  // a By request: the axes are an amount
  std::optional<float> axis[3];
  Ref<Transform> targetObject;  // "position", "rotation" or "scale" given as an object
  float from = 0, to = 0;       // a value tween's ends
  float time = 1, delay = 0;
  std::optional<float> speed;  // units (degrees for rotations) per second; overrides time
  EaseType ease = EaseType::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool isLocal = false;   // move and rotate in the parent's space
  bool selfSpace = true;  // MoveBy: the amount is along the object's own axes
  bool ignoreTimeScale = false;

  std::string onComplete;
  Ref<GameObject> onCompleteTarget;
  MessageArg onCompleteParams;
  TweenCallback onCompleteFn;
  std::string onUpdate;
  Ref<GameObject> onUpdateTarget;
  MessageArg onUpdateParams;
  TweenValueCallback onUpdateFn;  // gets the value of a value tween, else the eased fraction
};

// Reads the parameters; unknown ease or loop names are logged and the defaults kept. Nullopt
// (with a log line) when a value tween lacks "from" or "to".
std::optional<TweenRequest> ReadTweenRequest(TweenKind kind, bool relative, GameObject& object,
                                             const TweenParams& params);

}  // namespace platform

ENUM_NAMES(platform::TweenKind, {platform::TweenKind::Move, "Move"},
           {platform::TweenKind::Rotate, "Rotate"}, {platform::TweenKind::Scale, "Scale"},
           {platform::TweenKind::Value, "Value"})
ENUM_NAMES(platform::LoopType, {platform::LoopType::None, "None"},
           {platform::LoopType::Loop, "Loop"}, {platform::LoopType::PingPong, "PingPong"})
