#pragma once
// The one component through which the game reports what the player does. Each operation stamps
// its event (most with the player's day number) and hands it to the analytics services; sending
// is fire and forget. Reached through the static Instance; kept across scene loads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/scene/Component.h"

namespace game {

class AnalyticsManager : public Behaviour {
  COMPONENT(AnalyticsManager)

 public:
  static inline Ref<AnalyticsManager> Instance;

  // Local wall-clock seconds (the device's clock with its zone offset).
  std::int64_t startDate = 0;        // first start on this device ("DateInitialized")
  std::int64_t nowTimeForEvent = 0;  // when the current challenge started
  int freeroamTimer = 0;             // seconds of the free-roam minute counter, in steps of 60
  bool freeroamActivate = false;

  void GameStarted(const std::string& gameMode);
  void EventStarted(const std::string& eventType, const std::string& eventNo);
  void EventCompleted(const std::string& eventType, const std::string& eventNo, bool succes);
  void EventCompletedOnline(const std::string& eventType, const std::string& eventNo, bool succes);
  void EventFailed(const std::string& eventType, const std::string& eventNo,
                   const std::string& checkPoint);
  void InterstitialRequest(const std::string& where);
  void InterstitialShow();
  void FreeroamExit(const std::string& where);
  void CancelMultiplayer(const std::string& where);
  void Boughted(const std::string& carID);
  void SaveProfile(const std::string& where) {}
  void LoadProfile(const std::string& where) {}

  // Whole days since the first start, halves away from zero, as text.
  std::string DayText() const;
  AnalyticsServices& services() { return *services_; }

  // "045", "075", "1,234": seconds rounded, at least three digits, grouped by commas.
  static std::string SecondsText(double seconds);
  // The stored form of a local date-time and its reading; nothing for text that is not one.
  static std::string DateText(std::int64_t localSeconds);
  static std::optional<std::int64_t> ParseDateText(std::string_view text);
  static std::int64_t LocalNow();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<AnalyticsServices> services_ = std::make_unique<AnalyticsServices>();
};

}  // namespace game
