#pragma once
// The garage's seven-day login calendar. Days are 24-hour periods from the start of the week on
// the web time service's clock, so the device clock cannot advance it: days 0 to 5 pay cash, day 6
// diamonds; a day not taken before the next begins starts the week again, as does day 7.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace game {

class DailyRewards : public Behaviour {
  COMPONENT(DailyRewards)
  DECLARE_METHODS()

 public:
  static constexpr int kDays = 7;
  static inline Ref<DailyRewards> Instance;

  int currentDay = 0;
  bool canTakeReward = false;
  std::vector<int> rewards = std::vector<int>(kDays, 0);  // cash for days 0 to 5, diamonds day 6
  Ref<GameObject> dailyRewardsButton;  // the garage's daily button, shown while a reward waits
  Ref<GameObject> successParent;
  Ref<GameObject> successCashView, successDiamondView;
  Ref<Label> successCashLabel, successDiamondLabel;
  // Child N of each belongs to day N: its take button, its taken mark, its not-yet mark.
  Ref<GameObject> takeParent, doneParent, nextDayParent;
  std::string currentTimeFromWebsite;

  Routine GetTimeFromWebsite();
  void RefreshDays();
  // True once the time service has answered this visit: only then does the calendar know its day.
  bool KnowsToday() const { return !currentTimeFromWebsite.empty(); }
  // Works out the day from the last web time, restarts the week when a day was missed or it is
  // over, and sets the day views and the garage's daily button.
  void CheckDaily();
  // Whole days from the start of the week to the last web time; a clock behind the start gives 0.
  int dayDifference() const;
  static bool weekCompleted(int totalDays) { return totalDays > 6; }
  // A day's take button (its object is named after the day); only today's untaken reward pays.
  void TakeReward(const Ref<GameObject>& go);
  void TakeRewardOfDay(const std::string& dayName);
  void ShowSuccessScreen(int whichDay);
  void OpenDailyRewards();
  void DailyRewardsOkBtn();
  void DailyRewardsSuccessOkBtn();

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RestartWeek();
  int Reward(int day) const;
  void ShowDailyButton();
};

}  // namespace game
