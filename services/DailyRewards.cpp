/*
 * Fetches the time from a web service, turns it into a day of the reward week and pays out that
 * day's reward. Start leads through RefreshDays to the coroutine, which stores the answer as text
 * and calls CheckDaily; that sets currentDay, canTakeReward and the day views, which a later take
 * relies on. The week's start and a taken flag per day live in Saved, so progress outlasts the
 * scene. Taking a reward runs CheckDaily again to redraw the row.
 */
#include "services/DailyRewards.h"

#include <charconv>

#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/net/HttpFetch.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "services/JsonController.h"
#include "services/SceneHooks.h"
#include "services/StoredDateTime.h"

namespace game {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Child `n` of a day row, or nothing.
Ref<GameObject> Day(const Ref<GameObject>& row, int n) {
  // Checks only the upper bound, so callers pass n from 0 upwards; a row with fewer children than
  // days yields null, which Show ignores.
  if (!row || n >= row->transform().childCount()) return nullptr;
  return row->transform().GetChild(n)->gameObject().self();
}

}  // namespace

// The name "TakeReward" is bound to the overload that takes the day as text, not to the one that
// takes an object.
DEFINE_METHODS(DailyRewards, Behaviour, {"RefreshDays", Method(&DailyRewards::RefreshDays)},
               {"TakeReward", Method(&DailyRewards::TakeRewardOfDay)},
               {"OpenDailyRewards", Method(&DailyRewards::OpenDailyRewards)},
               {"DailyRewardsOkBtn", Method(&DailyRewards::DailyRewardsOkBtn)},
               {"DailyRewardsSuccessOkBtn", Method(&DailyRewards::DailyRewardsSuccessOkBtn)})

void DailyRewards::Fields(FieldVisitor& v) {
  Field(v, "rewards", rewards);
  Field(v, "dailyRewardsButton", dailyRewardsButton);
  Field(v, "successParent", successParent);
  Field(v, "successCashView", successCashView);
  Field(v, "successDiamondView", successDiamondView);
  Field(v, "successCashLabel", successCashLabel);
  Field(v, "successDiamondLabel", successDiamondLabel);
  Field(v, "takeParent", takeParent);
  Field(v, "doneParent", doneParent);
  Field(v, "nextDayParent", nextDayParent);
}

void DailyRewards::Awake() {
  if (!Instance) Instance = Ref<DailyRewards>(this);
}

void DailyRewards::OnDestroy() {
  // A second instance does not replace the first in Awake, so its destruction must not clear the
  // pointer either.
  if (Instance.get() == this) Instance = nullptr;
}

void DailyRewards::Start() {
  canTakeReward = false;
  if (Application::InternetReachability() != Reachability::NotReachable) RefreshDays();
}

void DailyRewards::RefreshDays() { StartCoroutine(GetTimeFromWebsite()); }

Routine DailyRewards::GetTimeFromWebsite() {
  const std::string url = JsonController::WebTimeUrl(Settings::Get(SettingKey::WebTimeHost));
  if (JsonController::IsPlaceholderAddress(url)) co_return;  // no time service: no calendar
  HttpOptions options;
  options.maxBodyBytes = JsonController::kMaxAnswerBytes;
  const HttpResult answer = co_await Http::Fetch(url, options);
  // A failed fetch or unreadable answer returns before currentTimeFromWebsite is touched, so
  // KnowsToday keeps its earlier value.
  if (!answer.ok) co_return;
  bool malformed = false;
  const auto webTime = ReadWebTime(answer.body, &malformed);
  if (!webTime) co_return;  // nothing changes without the service's time
  currentTimeFromWebsite = DateText(*webTime);
  // A missing or unparseable start date would make dayDifference return 0 on every visit, so the
  // week is anchored to the current web time instead.
  if (!Saved::Has(keys::lastDateTime) || !ParseDateText(Saved::Get(keys::lastDateTime))) {
    Saved::Set(keys::lastDateTime, currentTimeFromWebsite);
    Prefs::Save();
  }
  CheckDaily();
}

int DailyRewards::dayDifference() const {
  const auto start = ParseDateText(Saved::Get(keys::lastDateTime));
  const auto now = ParseDateText(currentTimeFromWebsite);
  if (!start || !now || *now < *start) return 0;
  // Integer division drops the unfinished day: 172799 seconds gives 1, 172800 gives 2.
  return int((*now - *start) / 86400);
}

void DailyRewards::RestartWeek() {
  for (int n = 0; n < kDays; ++n) Saved::Set(keys::DayReward(n), 0);
  Saved::Set(keys::lastDateTime, currentTimeFromWebsite);
  Prefs::Save();
  // Start and current time are now the same text, so this yields day 0.
  currentDay = dayDifference();
}

void DailyRewards::CheckDaily() {
  currentDay = dayDifference();
  if (currentDay >= 1) {
    // On day 3 with day 2 untaken the week restarts and currentDay becomes 0, so the next test no
    // longer applies. That test catches day 7 after day 6 was taken.
    if (Saved::Get(keys::DayReward(currentDay - 1)) == 0) RestartWeek();
    if (currentDay >= kDays) RestartWeek();
  }
  // This only ever raises the flag; TakeRewardOfDay has to lower it before calling here, or the
  // daily button would stay visible after a payout.
  if (Saved::Get(keys::DayReward(currentDay)) == 0) canTakeReward = true;
  ShowDailyButton();
  for (int n = 0; n < kDays; ++n) {
    const bool taken = Saved::Get(keys::DayReward(n)) == 1;
    const bool today = n == currentDay && !taken;
    Show(Day(takeParent, n), today);
    Show(Day(doneParent, n), taken);
    Show(Day(nextDayParent, n), !taken && !today);
  }
}

void DailyRewards::ShowDailyButton() { Show(dailyRewardsButton, canTakeReward); }

int DailyRewards::Reward(int day) const {
  return day >= 0 && day < int(rewards.size()) ? rewards[std::size_t(day)] : 0;
}

void DailyRewards::TakeReward(const Ref<GameObject>& go) {
  if (go) TakeRewardOfDay(go->name());
}

void DailyRewards::TakeRewardOfDay(const std::string& dayName) {
  int whichDay = -1;
  // The whole name must be a number: "3" passes, "3a" stops short of the end, and an empty name
  // sets an error.
  const auto [end, ec] = std::from_chars(dayName.data(), dayName.data() + dayName.size(), whichDay);
  // Only today's reward, once: a stale or stray button pays nothing.
  if (ec != std::errc() || end != dayName.data() + dayName.size() || whichDay < 0 ||
      whichDay >= kDays || whichDay != currentDay || !canTakeReward ||
      Saved::Get(keys::DayReward(whichDay)) == 1) {
    Log::Warning("DailyRewards: day " + dayName + " cannot be taken now");
    return;
  }
  // The payout and the taken mark are both written before the one save that follows.
  Saved::Add(whichDay == kDays - 1 ? keys::Diamond : keys::Cash, Reward(whichDay));
  Saved::Set(keys::DayReward(whichDay), 1);
  Prefs::Save();
  SceneHooks::Call(SceneHooks::garageLabelsChanged);
  canTakeReward = false;
  CheckDaily();
  ShowSuccessScreen(whichDay);
}

void DailyRewards::ShowSuccessScreen(int whichDay) {
  const bool diamonds = whichDay == kDays - 1;
  Show(successCashView, !diamonds);
  Show(successDiamondView, diamonds);
  const Ref<Label> label = diamonds ? successDiamondLabel : successCashLabel;
  if (label) label->text = std::to_string(Reward(whichDay));
  Show(successParent, true);
}

void DailyRewards::OpenDailyRewards() { SceneHooks::Call(SceneHooks::openDailyRewards); }

void DailyRewards::DailyRewardsOkBtn() {
  ShowDailyButton();
  if (Behaviour* garage = SceneHooks::LiveGarage()) garage->CallMethod("CloseDailyRewards");
}

void DailyRewards::DailyRewardsSuccessOkBtn() {
  DailyRewardsOkBtn();
  Show(successParent, false);
}

}  // namespace game
