#pragma once
// The routines and timed calls of every behaviour, resumed and fired by the frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/scene/Component.h"

namespace platform {

struct RoutineTask {
  std::uint64_t id = 0;
  Ref<Behaviour> owner;
  Routine root;
  Routine::Handle leaf;  // the innermost routine now waiting
  bool stopped = false;
};

class Scheduler {
 public:
  static RoutineHandle Start(Behaviour& owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Behaviour& owner);
  static bool IsRunning(RoutineHandle handle);
  static int RunningCount();

  // Resumes the routines whose waits of the given kinds have ended.
  static void ResumeFrameWaits();
  static void ResumeEndOfFrame();
  static void ResumeFixedStep();

  static void AddInvoke(Behaviour& owner, const std::string& method, float delay, float rate,
                        bool repeat);
  static void CancelInvokes(const Behaviour& owner, const std::string* method);
  static bool IsInvoking(const Behaviour& owner, const std::string* method);
  static void FireInvokes();

  static void Reset();
};

}  // namespace platform
