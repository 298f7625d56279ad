#pragma once
// The one component through which the game reports what the player does. Each operation stamps
// its event (most with the player's day number) and hands it to the analytics services; sending
// is fire and forget. Reached through the static Instance; kept across scene loads.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EventTypeOnline.h"
#include "core/Prelude.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/scene/Component.h"
#include "services/RewardType.h"

namespace game {

class AnalyticsManager : public Behaviour {
  COMPONENT(AnalyticsManager)

 public:
  static inline Ref<AnalyticsManager> Instance;
  // Where the journal file is written (the data directory); empty keeps events in memory.
  static inline std::filesystem::path journalDirectory;

  // Local wall-clock seconds (the device's clock with its zone offset); 0 until first set.
  std::int64_t startDate = 0;            // first start on this device ("DateInitialized")
  int freeroamTimer = 0;                 // seconds of the free-roam minute counter, steps of 60
  bool freeroamActivate = false;         // the minute counter is running
  std::int64_t nowTimeForEvent = 0;      // when the current challenge started
  std::int64_t nowTimeForGameScene = 0;  // when the city was last loaded

  // Garage, shop and store.
  void MarketButton();
  void PremiumButton(const std::string& where);
  void Boughted(const std::string& carID);
  void Upgraded(const std::string& carID, const std::string& upgradeType, int upgradeLevel,
                bool succes);
  void Customizated(const std::string& carID, const std::string& customizeType, bool succes);
  void DailyRewards();
  void Purchased(const std::string& purchasedProduct, const std::string& price, bool validate);

  // Driving and challenges.
  void GameStarted(const std::string& gameMode);
  void EventStarted(const std::string& eventType, const std::string& eventNo);
  void EventCompleted(const std::string& eventType, const std::string& eventNo, bool succes);
  void EventCompletedOnline(const std::string& eventType, const std::string& eventNo, bool succes);
  void EventFailed(const std::string& eventType, const std::string& eventNo,
                   const std::string& checkPoint);
  void EventFailed(const std::string& eventType, const std::string& eventNo);
  void FreeroamExit(const std::string& where);
  // Whole minutes of the free-roam counter; also stops it.
  int GetFreeroamTime();

  // Adverts.
  void InterstitialRequest(const std::string& where);
  void InterstitialShow();
  void RewardedRequest(const std::string& where, RewardType rewardType);
  void RewardedShow(RewardType rewardType);
  void Rewarded(const std::string& where, RewardType rewardType);

  // Online play.
  void CancelMultiplayer(const std::string& where);
  void RealPlayer(int count, bool timeEnd);
  void JoinedRoom(EventTypeOnline eventTypeOnline, int eventLevel, int eventInherit);
  void JoinRoomFailed(EventTypeOnline eventTypeOnline, int eventLevel, int eventInherit);
  void CountOfPlayers(int count);

  // Reported by their callers but sent nowhere.
  void SaveProfile(const std::string& where) {}
  void LoadProfile(const std::string& where) {}
  void MoreGames();
  void ShowOffer(const std::string& carID) {}
  void BuyOffer(const std::string& carID) {}
  void BoughtOffer(const std::string& carID) {}
  void ExitGame(const std::string& where, bool watchingAdInterstitial, bool watchingAdRewarded);

  // Sent when the application quits.
  void GameExit();
  // The scene-loaded notification: the city starts the minute counter.
  void OnSceneLoaded(const std::string& sceneName);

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
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine FreeroamMinutes();
  std::string SecondsSince(std::int64_t start) const;
  void SendRoom(const char* event, EventTypeOnline kind, int eventLevel, int eventInherit);

  std::unique_ptr<AnalyticsServices> services_ = std::make_unique<AnalyticsServices>();
  std::int64_t runStart_ = 0;  // when this run's set-up ran
  int sceneListener_ = 0;
  int quitListener_ = 0;
};

}  // namespace game
