#pragma once
// A challenge kind as one unit: everything the challenge skeleton (starters and their icons,
// entry, start, gates, finish, results, exits, boosts) asks of a kind, so the skeleton looks a
// kind up once by its name and compares no names. The name is the records' "eventType" (and,
// for a starter's trigger, its "eventName"), spelled as the content spells it.
//
// The kinds drive the city controller's panels, so each lives in a file of driving/ and is
// registered by RegisterChallengeKinds() (driving/ChallengeKinds.cpp). A name no kind has gets
// this base class: no title, no set-up, no gates, nothing to clean up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Label;
class Routine;
class Transform;
}  // namespace platform

namespace game {

class EventIconKeeper;
class EventProperties;
class MenuController;

class ChallengeKind {
 public:
  explicit ChallengeKind(std::string name) : name_(std::move(name)) {}
  virtual ~ChallengeKind() = default;
  ChallengeKind(const ChallengeKind&) = delete;
  ChallengeKind& operator=(const ChallengeKind&) = delete;

  const std::string& name() const { return name_; }

  // ---- Starters ---------------------------------------------------------------------------------
  // How many starters the city places (event numbers 0..n-1, each by its level key).
  virtual int starterSlots() const { return 0; }
  // The starter icon's label (the first child's first child's first child of `icon`, may be
  // null): by default the level to play, 1 for a fresh challenge.
  virtual void FillIcon(const EventProperties& record, Transform& icon, Label* label) const;
  // The labels of an icon that carries an EventIconKeeper; `recordObject` carries the record.
  virtual void FillIconLabels(const EventProperties& /*record*/, GameObject& /*recordObject*/,
                              EventIconKeeper& /*keeper*/) const {}

  // ---- Entry ------------------------------------------------------------------------------------
  // The car drove into a trigger tagged "event" whose record names this kind (by eventName),
  // after the record went into the controller's eventProperties. False (the default): the
  // entry panel opens.
  virtual bool EnterStarter(MenuController& /*mc*/, const Ref<EventProperties>& /*record*/) const {
    return false;
  }
  // The info trigger beside a starter (by eventName): most kinds have no info panel.
  virtual void ShowInfo(MenuController& /*mc*/, GameObject& /*recordObject*/) const {}
  // The entry panel's title; none leaves the title shown as it was.
  virtual const char* entryTitle() const { return nullptr; }

  // ---- Start ------------------------------------------------------------------------------------
  // The challenge dashboard's title; none leaves it as it was.
  virtual const char* dashboardTitle(bool /*online*/) const { return nullptr; }
  // Whether the kind has a set-up routine offline or online; without one a start starts nothing.
  virtual bool hasSetUp(bool /*online*/) const { return false; }
  // The timer object of an earlier run stays for this kind's set-up (it has no timer of its own).
  virtual bool keepsTimer() const { return false; }
  // The dashboard's progress widget of a points run shows (`gateCourse`: the record's
  // driftCheckpointMode).
  virtual bool showsProgress(bool /*gateCourse*/) const { return false; }
  // The set-up routine, which the controller starts and keeps in eventCo.
  virtual Routine SetUp(MenuController& mc, bool online) const;

  // ---- The run ----------------------------------------------------------------------------------
  // A gate of the course reached, the one the marker stood on (`lastGate`: the course's last):
  // advance, count a lap or judge the finish. The base only has the marker pulsed before.
  virtual void GateReached(MenuController& /*mc*/, bool /*lastGate*/) const {}
  // The boost the kind's dashboard offers, one diamond each.
  enum class Boost { None, ExtraTime, GateSkip, DoubleDrift };
  virtual Boost boost() const { return Boost::None; }
  // Up-shifts are rated by the engine speed (the drag race).
  virtual bool ratesShifts() const { return false; }
  // The run is judged by the jump taken from the ramp (the jump scoring ends it).
  virtual bool judgedByJump() const { return false; }
  // A car reset during the run is reported as a failed try.
  virtual bool reportsCarReset() const { return false; }

  // ---- Finish, results and exits ----------------------------------------------------------------
  // What a win hides or resets of the kind's course and dashboard.
  virtual void CleanUpWin(MenuController& /*mc*/) const {}
  // The results of a failed offline run have shown.
  virtual void AfterFailedResults(MenuController& /*mc*/) const {}
  // Continuing to free roam after the results: the kind's course, timer and dashboard go.
  virtual void ContinueToFreeRoam(MenuController& /*mc*/) const {}
  // Leaving or cancelling the run: everything of the kind goes.
  virtual void Cancel(MenuController& /*mc*/) const {}
  // Before a retry starts the run again.
  virtual void BeforeRetry(MenuController& /*mc*/) const {}
  // A win offers the next challenge of the same kind on the continue.
  virtual bool offersNextOfKind() const { return true; }
  // The rewarded video after a win doubles its cash.
  virtual bool doublesReward() const { return true; }

 private:
  std::string name_;
};

// Registers a kind at start, before the first frame; while a kind of that name is registered
// the new one is dropped, so registering twice changes nothing.
void RegisterChallengeKind(std::unique_ptr<ChallengeKind> kind);
// The kind of that name: the base kind for a name no kind has.
const ChallengeKind& ChallengeKindNamed(std::string_view name);
// Every registered kind in registration order, the order the city places their starters.
std::vector<const ChallengeKind*> ChallengeKinds();

}  // namespace game
