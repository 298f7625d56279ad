// The garage's rewarded video: one diamond for a completed video while the shared cooldown is
// full enough, a warning for a skipped or failed one. The garage hears every rewarded result
// while it runs, whatever the video was asked for.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/RewardedAdTimer.h"

namespace game {

void MainGarageManager::ShowRewardedVideo() {
  SetActive(adLoadingParent, true);
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->RewardedRequest("mainGarageManagerShowRewarded", RewardType::Reward);
  // No readiness test here: an unloaded video comes back at once as Failed.
  if (auto ads = Advertisements::Instance.get()) {
    ads->ShowRewardedAd(RewardType::Reward);
  } else {
    HandleShowResult(static_cast<int>(Result::Failed));
  }
}

void MainGarageManager::HandleShowResult(int resultValue) {
  if (resultValue < 0 || resultValue > static_cast<int>(Result::Failed)) return;
  const auto result = static_cast<Result>(resultValue);
  Log::Debug("Rewarded ad HandleShowResult " + std::string(Name(result)));
  SetActive(askRewardedParent, false);
  SetActive(adLoadingParent, false);
  switch (result) {
    case Result::Displayed:
      break;
    case Result::Finished:
      if (RewardedAdTimer::Pays()) Saved::Add(keys::Diamond, 1);
      ShowWithFade(rewardAdSuccesParent);
      SetEnabled(rewardedVideoButton, false);
      RewardedAdTimer::Restart();
      UpdateMainLabels();
      break;
    case Result::Skipped:
      MainWarning("Video was skipped!");
      break;
    case Result::Failed:
      MainWarning(Application::InternetReachability() != Reachability::NotReachable
                      ? "Loading video... Please try again later."
                      : "Failed to show video. Check your internet connection please.");
      break;
  }
}

void MainGarageManager::CloseRewardedAdSucces() { SetActive(rewardAdSuccesParent, false); }

}  // namespace game
