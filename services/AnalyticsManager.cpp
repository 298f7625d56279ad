/*
 * Turns each player action into a named event and passes it to one or more of three receivers held
 * in services_: the event logger, the attribution service and the runtime's custom events. One
 * component claims the static Instance in Awake, and OnEnable and Start do nothing in a component
 * that is not that instance. Start settles the first-start date, so the day number that DayText
 * puts in many events has its meaning only after it. Scene loads drive the free-roam minute
 * counter, while EventStarted stamps the moment from which the end of a challenge is timed.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/runtime/Routine.h"
#include "platform/scenes/SceneManager.h"
#include "services/SceneHooks.h"
#include "services/StoredDateTime.h"

namespace game {
namespace {

using Parameters = std::vector<EventParameter>;

// Flags travel as text so that TextMap keeps them. The capital letter differs from the literal
// "false" that Purchased and EventFailed send.
const char* Flag(bool value) { return value ? "True" : "False"; }

// The text values of a parameter list, as the attribution service takes them.
std::map<std::string, std::string> TextMap(const Parameters& parameters) {
  // A value that is not text is left out without notice, so a number meant for attribution has to
  // be turned into text first. When a name occurs twice, the later text wins.
  std::map<std::string, std::string> out;
  for (const auto& p : parameters)
    if (const auto* text = std::get_if<std::string>(&p.value)) out[p.name] = *text;
  return out;
}

// Numbers survive here, unlike in TextMap: the visitor wraps whichever type the parameter holds. A
// repeated name keeps its last value.
std::map<std::string, AnalyticsValue> ValueMap(const Parameters& parameters) {
  std::map<std::string, AnalyticsValue> out;
  for (const auto& p : parameters)
    out[p.name] = std::visit([](const auto& v) { return AnalyticsValue(v); }, p.value);
  return out;
}

// One parameter list to the event logger, the attribution service and the runtime's custom events.
void SendToAll(AnalyticsServices& s, const std::string& event, const std::string& attributionEvent,
               const Parameters& parameters) {
  // The logger and the custom events share one event name, while attribution is given its own. A
  // failed challenge, for example, is "EventFailed" to the first two and "Progress" to
  // attribution.
  s.logger.LogEvent(event, parameters);
  s.attribution.SendEvent(attributionEvent, TextMap(parameters));
  s.customEvents.CustomEvent(event, ValueMap(parameters));
}

}  // namespace

void AnalyticsManager::Awake() {
  // A component that does not get the claim must leave before it touches the journal. The
  // directory is read once, here, so journalDirectory has to be set before this component wakes.
  if (!ClaimPersistentInstance(Instance, *this)) return;
  services_->journal->SetJournalDirectory(journalDirectory);
}

void AnalyticsManager::OnEnable() {
  // A non-zero handle means a listener is already registered; without this test a repeated enable
  // would add a second one and each city load would start two counters.
  if (Instance.get() != this || sceneListener_) return;
  // The callback holds a Ref and tests it on each call, so a notification that arrives after the
  // component is gone does nothing.
  Ref<AnalyticsManager> self(this);
  sceneListener_ = SceneManager::AddSceneLoadedListener([self](Scene& scene) {
    if (self) self->OnSceneLoaded(scene.name());
  });
}

void AnalyticsManager::OnDisable() {
  // OnDestroy calls this too, possibly after a disable has already run; the handle set to 0 makes
  // the second call harmless.
  if (!sceneListener_) return;
  SceneManager::RemoveSceneLoadedListener(sceneListener_);
  sceneListener_ = 0;
}

void AnalyticsManager::Start() {
  if (Instance.get() != this) return;
  freeroamActivate = false;
  freeroamTimer = 0;
  services_->logger.SetCollectionEnabled(true);
  services_->secondary.Initialize();
  // Taken before the stored date is looked at, because two of the three cases below use it as the
  // start date, and GameExit may need it later.
  runStart_ = LocalNow();
  const std::string stored = Saved::Get(keys::DateInitialized);
  // This gives three cases: no stored date (first start), a readable one, and a stored text that
  // does not parse. Only the first of them writes to the save.
  const auto parsed = Saved::Has(keys::DateInitialized) ? ParseDateText(stored) : std::nullopt;
  if (!Saved::Has(keys::DateInitialized)) {
    startDate = runStart_;
    // The date is saved as text and read back through ParseDateText in later runs, so a change to
    // one form needs the matching change to the other.
    Saved::Set(keys::DateInitialized, DateText(startDate));
  } else if (parsed) {
    startDate = *parsed;
  } else {
    // Kept as it is: the first-start date is never rewritten, days count from now instead.
    Log::Warning("Analytics: stored first-start date is unreadable");
    // Only the value in memory is set, so a later run that meets the same text warns again and
    // counts its days from its own start.
    startDate = runStart_;
  }
  Ref<AnalyticsManager> self(this);
  // Registered last, when startDate and runStart_ are both set, since GameExit needs them for its
  // day number and its playing time.
  quitListener_ = Application::AddQuitListener([self] {
    if (self) self->GameExit();
  });
}

void AnalyticsManager::OnDestroy() {
  // Called directly so that the scene listener is removed even if no disable came first.
  OnDisable();
  // The handle is still 0 in a component whose Start returned early, and then there is nothing to
  // remove.
  if (quitListener_) Application::RemoveListener(quitListener_);
  quitListener_ = 0;
  ReleaseInstance(Instance, *this);
}

// Days are counted in spans of 86400 seconds from the first start, not by calendar date, and
// rounded to the nearest. 11 hours give 0.46 and so "0", 12 hours give 0.5 and so "1", and 36
// hours give "2". A clock set back before the first start gives a negative number.
std::string AnalyticsManager::DayText() const {
  const double days = double(LocalNow() - startDate) / 86400.0;
  return std::to_string(std::llround(days));
}

// Both ends are local wall-clock readings, so a change of clock or time zone in between shifts the
// result. The start must have been stamped: from 0 the answer would be the whole clock reading.
std::string AnalyticsManager::SecondsSince(std::int64_t start) const {
  return SecondsText(double(LocalNow() - start));
}

// ---- Garage, shop and store ---------------------------------------------------------------------

void AnalyticsManager::MarketButton() {
  Log::Debug("Analytics MarketButton");
  services_->logger.LogEvent("market", {{"day", DayText()}});
}

void AnalyticsManager::PremiumButton(const std::string& where) {
  Log::Debug("Analytics PremiumButton");
  services_->logger.LogEvent("Premium", {{"day", DayText()}, {"where", where}});
}

void AnalyticsManager::Boughted(const std::string& carID) {
  Log::Debug("Analytics Boughted carID:" + carID);
  services_->logger.LogEvent("Boughted", {{"day", DayText()}, {"carID", carID}});
}

void AnalyticsManager::Upgraded(const std::string& carID, const std::string& upgradeType,
                                int upgradeLevel, bool succes) {
  // The level is sent as text here, while SendRoom sends its levels as numbers.
  const std::string level = std::to_string(upgradeLevel);
  Log::Debug("Analytics Upgraded carID:" + carID + " upgradeType:" + upgradeType +
            " upgradeLevel:" + level + " succes:" + Flag(succes));
  services_->logger.LogEvent("upgraded", {{"day", DayText()},
                                          {"carID", carID},
                                          {"upgradeType", upgradeType},
                                          {"upgradeLevel", level},
                                          {"succes", Flag(succes)}});
}

void AnalyticsManager::Customizated(const std::string& carID, const std::string& customizeType,
                                    bool succes) {
  services_->logger.LogEvent("Customizated", {{"day", DayText()},
                                              {"carID", carID},
                                              {"customizeType", customizeType},
                                              {"succes", Flag(succes)}});
}

void AnalyticsManager::DailyRewards() {
  services_->logger.LogEvent("DailyRewards", {{"day", DayText()}});
}

void AnalyticsManager::Purchased(const std::string& purchasedProduct, const std::string& price,
                                 bool validate) {
  Log::Debug("Analytics Purchased purchasedProduct:" + purchasedProduct +
            " validate:" + Flag(validate));
  // The logger and the runtime get a fixed "false"; only attribution hears the validation.
  const Parameters parameters = {{"CURRENCY", "USD"},
                                 {"QUANTITY", "1"},
                                 {"purchasedProduct", purchasedProduct},
                                 {"PLACEMENT", "market"},
                                 {"validate", "false"}};
  services_->logger.LogEvent("Purchased", parameters);
  // The price is sent only here, as the caller's own text, beside a fixed currency of USD. The
  // list is written out separately because attribution uses its own names for the currency and the
  // quantity.
  services_->attribution.SendEvent("af_purchase", {{"af_currency", "USD"},
                                                   {"af_revenue", price},
                                                   {"af_quantity", "1"},
                                                   {"purchasedProduct", purchasedProduct},
                                                   {"PLACEMENT", "market"},
                                                   {"validate", Flag(validate)}});
  services_->customEvents.CustomEvent("Purchased", ValueMap(parameters));
}

// ---- Driving and challenges ---------------------------------------------------------------------

void AnalyticsManager::GameStarted(const std::string& gameMode) {
  Log::Debug("Analytics GameStarted gameMode:" + gameMode);
  services_->logger.LogEvent("gameStarted", {{"gameMode", gameMode}, {"day", DayText()}});
}

void AnalyticsManager::EventStarted(const std::string& eventType, const std::string& eventNo) {
  Log::Debug("Analytics EventStarted eventType:" + eventType + " eventNo:" + eventNo);
  // There is a single stamp for the component, so starting another challenge replaces the time of
  // the one before.
  nowTimeForEvent = LocalNow();
  services_->logger.LogEvent("eventStarted",
                             {{"eventType", eventType}, {"eventNo", eventNo}, {"day", DayText()}});
}

void AnalyticsManager::EventCompleted(const std::string& eventType, const std::string& eventNo,
                                      bool succes) {
  Log::Debug("Analytics EventCompleted eventType:" + eventType + " eventNo:" + eventNo);
  // The elapsed time goes to the logger alone; the custom event below has the same parameters
  // without it, and attribution is not told of this completion.
  services_->logger.LogEvent("EventCompleted", {{"eventType", eventType},
                                                {"eventNo", eventNo},
                                                {"succes", Flag(succes)},
                                                {"TimeSeconds", SecondsSince(nowTimeForEvent)}});
  services_->customEvents.CustomEvent(
      "EventCompleted", {{"eventType", eventType}, {"eventNo", eventNo}, {"succes", Flag(succes)}});
}

void AnalyticsManager::EventCompletedOnline(const std::string& eventType,
                                            const std::string& eventNo, bool succes) {
  Log::Debug("Analytics eventCompletedOnline eventType:" + eventType + " eventNo:" + eventNo);
  // Completions and failures both reach attribution as "Progress", so there only the succes value
  // tells them apart. No elapsed time is sent for an online challenge.
  SendToAll(*services_, "EventCompletedOnline", "Progress",
            {{"eventType", eventType}, {"eventNo", eventNo}, {"succes", Flag(succes)}});
}

void AnalyticsManager::EventFailed(const std::string& eventType, const std::string& eventNo,
                                   const std::string& checkPoint) {
  Log::Debug("Analytics EventFailed eventType:" + eventType + " eventNo:" + eventNo +
            " checkPoint:" + checkPoint);
  // This form names the checkpoint but carries no elapsed time; the form without a checkpoint adds
  // the time for the logger.
  SendToAll(*services_, "EventFailed", "Progress",
            {{"eventType", eventType},
             {"eventNo", eventNo},
             {"checkPoint", checkPoint},
             {"succes", "false"}});
}

void AnalyticsManager::EventFailed(const std::string& eventType, const std::string& eventNo) {
  Log::Debug("Analytics EventFailed eventType:" + eventType + " eventNo:" + eventNo);
  const Parameters parameters = {
      {"eventType", eventType}, {"eventNo", eventNo}, {"succes", "false"}};
  // The time is added to a copy, because the original list still goes to attribution and the
  // custom events with its three parameters.
  Parameters logged = parameters;
  logged.push_back({"TimeSeconds", SecondsSince(nowTimeForEvent)});
  services_->logger.LogEvent("EventFailed", logged);
  services_->attribution.SendEvent("Progress", TextMap(parameters));
  services_->customEvents.CustomEvent("EventFailed", ValueMap(parameters));
}

void AnalyticsManager::FreeroamExit(const std::string& where) {
  Log::Debug("Analytics FreeroamExit where:" + where);
  // Reading the minutes also stops the counter, and the next city load starts it again from 0.
  const int minutes = GetFreeroamTime();
  services_->logger.LogEvent(
      "FreeroamExit", {{"day", DayText()}, {"where", where}, {"time", std::to_string(minutes)}});
}

int AnalyticsManager::GetFreeroamTime() {
  // Clearing the flag ends the loop in FreeroamMinutes at its next test. The timer moves in steps
  // of 60, so the division below is exact: 180 gives 3.
  freeroamActivate = false;
  return freeroamTimer / 60;
}

void AnalyticsManager::OnSceneLoaded(const std::string& sceneName) {
  Log::Debug("OnSceneLoaded: " + sceneName);
  // The city, from its own start or from a map's: both are free roam.
  if (sceneName != "Freeroam" && !SceneHooks::IsMapScene(sceneName)) return;
  // The flag has to be true before the routine starts, because its loop tests it first and would
  // otherwise end without counting.
  freeroamActivate = true;
  freeroamTimer = 0;
  // GameExit measures its time from the latest such load, not from the first one in the run.
  nowTimeForGameScene = LocalNow();
  // An earlier counter that has not woken yet keeps running beside this one.
  StartCoroutine(FreeroamMinutes());
}

// Time is added after each wait, so an unfinished minute is not counted: leaving after 150 seconds
// finds 120 in the timer, reported as 2 minutes. The flag is tested only between waits, so a wait
// under way when the counter is stopped still adds its 60.
Routine AnalyticsManager::FreeroamMinutes() {
  while (freeroamActivate) {
    co_await WaitRealtime(60);
    freeroamTimer += 60;
  }
}

void AnalyticsManager::GameExit() {
  // Before the city was ever loaded in this run, the run's own start is the reference.
  const std::int64_t since = nowTimeForGameScene ? nowTimeForGameScene : runStart_;
  // The playing time goes through SecondsText, so 1234 seconds are sent as "1,234".
  services_->logger.LogEvent("GameExit", {{"day", DayText()}, {"GameTime", SecondsSince(since)}});
}

// ---- Adverts ------------------------------------------------------------------------------------

void AnalyticsManager::InterstitialRequest(const std::string& where) {
  // The place of the request is written only to the debug log; the event itself does not carry it.
  Log::Debug("Analytics InterstitialRequest where:" + where);
  services_->logger.LogEvent("InterstitialRequest", {{"interstitialRequest", "True"}});
}

void AnalyticsManager::InterstitialShow() {
  Log::Debug("Analytics InterstitialShow");
  services_->logger.LogEvent("InterstitialShow", {{"interstitialShow", "True"}});
  // Attribution gets its own event name and no parameters.
  services_->attribution.SendEvent("IT_finish");
  services_->customEvents.CustomEvent("InterstitialShow", {{"InterstitialShow", "True"}});
}

// The reward type is accepted for the callers' sake but not used, and the place goes only to the
// debug log.
void AnalyticsManager::RewardedRequest(const std::string& where, RewardType) {
  Log::Debug("Analytics AdvertisementRequest where:" + where);
  services_->logger.LogEvent("RewardedRequest", {{"rewardedRequest", "True"}});
}

void AnalyticsManager::RewardedShow(RewardType rewardType) {
  const std::string type(Name(rewardType));
  // Read at the moment of the call, so the event tells whether online mode was on when the video
  // was reported as shown.
  const std::string online = Flag(TheManager::onlineMode);
  Log::Debug("Analytics RewardedShow rewardType:" + type);
  const Parameters parameters = {
      {"RewardedShow", "True"}, {"rewardType", type}, {"online", online}};
  services_->logger.LogEvent("RewardedShow", parameters);
  // Written out separately because attribution gets the type and the online flag without the
  // "RewardedShow" entry.
  services_->attribution.SendEvent("RV_start", {{"rewardType", type}, {"online", online}});
  services_->customEvents.CustomEvent("RewardedShow", ValueMap(parameters));
}

void AnalyticsManager::Rewarded(const std::string& where, RewardType rewardType) {
  // Both parameters are text, so nothing is lost in TextMap and the three receivers get the same
  // pair.
  SendToAll(*services_, "RV_finish", "RV_finish",
            {{"where", where}, {"rewardType", std::string(Name(rewardType))}});
}

// ---- Online play --------------------------------------------------------------------------------

void AnalyticsManager::CancelMultiplayer(const std::string& where) {
  services_->logger.LogEvent("CancelMultiplayer", {{"day", DayText()}, {"where", where}});
}

void AnalyticsManager::RealPlayer(int count, bool timeEnd) {
  // The count goes out as a whole number, which works because this event is sent only to the
  // logger; TextMap would drop it.
  services_->logger.LogEvent(
      "RealPlayer",
      {{"day", DayText()}, {"count", std::int64_t(count)}, {"timeEnd", Flag(timeEnd)}});
}

// The shared body of JoinedRoom and JoinRoomFailed, which differ only in the event name; a
// parameter added here appears in both.
void AnalyticsManager::SendRoom(const char* event, EventTypeOnline kind, int eventLevel,
                                int eventInherit) {
  services_->logger.LogEvent(event, {{"day", DayText()},
                                     {"eventTypeOnline", std::string(Name(kind))},
                                     {"eventLevel", std::int64_t(eventLevel)},
                                     {"eventInherit", std::int64_t(eventInherit)}});
}

void AnalyticsManager::JoinedRoom(EventTypeOnline eventTypeOnline, int eventLevel,
                                  int eventInherit) {
  SendRoom("JoinedRoom", eventTypeOnline, eventLevel, eventInherit);
}

void AnalyticsManager::JoinRoomFailed(EventTypeOnline eventTypeOnline, int eventLevel,
                                      int eventInherit) {
  SendRoom("JoinRoomFailed", eventTypeOnline, eventLevel, eventInherit);
}

void AnalyticsManager::CountOfPlayers(int count) {
  services_->logger.LogEvent("CountOfPlayers",
                             {{"day", DayText()}, {"count", std::int64_t(count)}});
}

// ---- Sent nowhere -------------------------------------------------------------------------------

void AnalyticsManager::MoreGames() { Log::Debug("Analytics MoreGames"); }

// Leaves just a debug line, with the arguments unused. The event for the end of a run is sent by
// GameExit.
void AnalyticsManager::ExitGame(const std::string&, bool, bool) { Log::Debug("Analytics ExitGame"); }

// ---- Value forms --------------------------------------------------------------------------------

std::string AnalyticsManager::SecondsText(double seconds) {
  // Rounding comes first, so the padding and grouping work on whole digits: 74.6 becomes 75 and
  // then "075". The sign is set aside so that it is not counted as a digit.
  const long long whole = std::llround(seconds);
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  // Commas go in from the right, so the positions still to come do not move: "1234567" becomes
  // "1234,567" and then "1,234,567". The loop stops before position 0, so "075" gets no leading
  // comma.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
  return whole < 0 ? "-" + digits : digits;
}

std::string AnalyticsManager::DateText(std::int64_t localSeconds) {
  // The namespace must be spelled out: a plain DateText here would find this member and call
  // itself without end. The same holds for the two functions below.
  return game::DateText(localSeconds);
}

std::optional<std::int64_t> AnalyticsManager::ParseDateText(std::string_view text) {
  return game::ParseDateText(text);
}

std::int64_t AnalyticsManager::LocalNow() { return game::LocalNow(); }

}  // namespace game
