#include "services/AnalyticsManager.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/app/Log.h"

namespace game {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

const char* Flag(bool value) { return value ? "True" : "False"; }

std::vector<EventParameter> AsParameters(const Texts& texts) {
  std::vector<EventParameter> out;
  for (const auto& [name, value] : texts) out.push_back({name, value});
  return out;
}

// The same texts to the event logger, the attribution service ("Progress") and the runtime's
// custom events, as the online results and failures are reported.
void SendProgress(AnalyticsServices& s, const std::string& event, const Texts& texts) {
  s.logger.LogEvent(event, AsParameters(texts));
  s.attribution.SendEvent("Progress", {texts.begin(), texts.end()});
  std::map<std::string, AnalyticsValue> values;
  for (const auto& [name, value] : texts) values[name] = value;
  s.customEvents.CustomEvent(event, values);
}

}  // namespace

void AnalyticsManager::Awake() {
  if (!ClaimPersistentInstance(Instance, *this)) return;
}

void AnalyticsManager::Start() {
  if (Instance.get() != this) return;
  freeroamActivate = false;
  freeroamTimer = 0;
  services_->logger.SetCollectionEnabled(true);
  services_->secondary.Initialize();
  const std::string stored = Saved::Get(keys::DateInitialized);
  const auto parsed = Saved::Has(keys::DateInitialized) ? ParseDateText(stored) : std::nullopt;
  if (!Saved::Has(keys::DateInitialized)) {
    startDate = LocalNow();
    Saved::Set(keys::DateInitialized, DateText(startDate));
  } else if (parsed) {
    startDate = *parsed;
  } else {
    // Kept as it is: the first-start date is never rewritten, days count from now instead.
    Log::Warning("Analytics: stored first-start date is unreadable");
    startDate = LocalNow();
  }
}

void AnalyticsManager::OnDestroy() { ReleaseInstance(Instance, *this); }

std::string AnalyticsManager::DayText() const {
  const double days = double(LocalNow() - startDate) / 86400.0;
  return std::to_string(std::llround(days));
}

void AnalyticsManager::GameStarted(const std::string& gameMode) {
  Log::Info("Analytics GameStarted gameMode:" + gameMode);
  services_->logger.LogEvent("gameStarted", {{"gameMode", gameMode}, {"day", DayText()}});
}

void AnalyticsManager::EventStarted(const std::string& eventType, const std::string& eventNo) {
  Log::Info("Analytics EventStarted eventType:" + eventType + " eventNo:" + eventNo);
  nowTimeForEvent = LocalNow();
  services_->logger.LogEvent("eventStarted",
                             {{"eventType", eventType}, {"eventNo", eventNo}, {"day", DayText()}});
}

void AnalyticsManager::EventCompleted(const std::string& eventType, const std::string& eventNo,
                                      bool succes) {
  Log::Info("Analytics EventCompleted eventType:" + eventType + " eventNo:" + eventNo);
  services_->logger.LogEvent("EventCompleted",
                             {{"eventType", eventType},
                              {"eventNo", eventNo},
                              {"succes", Flag(succes)},
                              {"TimeSeconds", SecondsText(double(LocalNow() - nowTimeForEvent))}});
  services_->customEvents.CustomEvent(
      "EventCompleted", {{"eventType", eventType}, {"eventNo", eventNo}, {"succes", Flag(succes)}});
}

void AnalyticsManager::EventCompletedOnline(const std::string& eventType,
                                            const std::string& eventNo, bool succes) {
  Log::Info("Analytics eventCompletedOnline eventType:" + eventType + " eventNo:" + eventNo);
  SendProgress(*services_, "EventCompletedOnline",
               {{"eventType", eventType}, {"eventNo", eventNo}, {"succes", Flag(succes)}});
}

void AnalyticsManager::EventFailed(const std::string& eventType, const std::string& eventNo,
                                   const std::string& checkPoint) {
  Log::Info("Analytics EventFailed eventType:" + eventType + " eventNo:" + eventNo +
            " checkPoint:" + checkPoint);
  SendProgress(*services_, "EventFailed",
               {{"eventType", eventType},
                {"eventNo", eventNo},
                {"checkPoint", checkPoint},
                {"succes", "false"}});
}

void AnalyticsManager::InterstitialRequest(const std::string& where) {
  Log::Info("Analytics InterstitialRequest where:" + where);
  services_->logger.LogEvent("InterstitialRequest", {{"interstitialRequest", "True"}});
}

void AnalyticsManager::InterstitialShow() {
  Log::Info("Analytics InterstitialShow");
  services_->logger.LogEvent("InterstitialShow", {{"interstitialShow", "True"}});
  services_->attribution.SendEvent("IT_finish");
  services_->customEvents.CustomEvent("InterstitialShow", {{"InterstitialShow", "True"}});
}

void AnalyticsManager::FreeroamExit(const std::string& where) {
  Log::Info("Analytics FreeroamExit where:" + where);
  freeroamActivate = false;
  services_->logger.LogEvent(
      "FreeroamExit",
      {{"day", DayText()}, {"where", where}, {"time", std::to_string(freeroamTimer / 60)}});
}

void AnalyticsManager::CancelMultiplayer(const std::string& where) {
  services_->logger.LogEvent("CancelMultiplayer", {{"day", DayText()}, {"where", where}});
}

void AnalyticsManager::Boughted(const std::string& carID) {
  Log::Info("Analytics Boughted carID:" + carID);
  services_->logger.LogEvent("Boughted", {{"day", DayText()}, {"carID", carID}});
}

std::string AnalyticsManager::SecondsText(double seconds) {
  const long long whole = std::llround(seconds);
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
  return whole < 0 ? "-" + digits : digits;
}

std::string AnalyticsManager::DateText(std::int64_t localSeconds) {
  const DateTime t = DateTimeFromEpoch(localSeconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<std::int64_t> AnalyticsManager::ParseDateText(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  return EpochFromUtc(y, mo, d, h, mi, s);
}

std::int64_t AnalyticsManager::LocalNow() {
  const DateTime now = Clock::Now();
  return now.epochSeconds + now.utcOffsetSeconds;
}

}  // namespace game
