/*
 * Gathers the completion figures in one pass over a table of six challenge kinds. For each kind it
 * sums template counts and stored levels over the numbered folders, derives a share, and adds both
 * sums to the totals. Online mode changes the folder root, the last index and, for some kinds, the
 * save key.
 */
#include "challenges/EventStatus.h"

#include <algorithm>
#include <string>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/resources/Resources.h"

namespace game {

// The counts come from resource folders and the completed figure from saved levels, so the two can
// disagree; the clamp keeps 5 of 4 at 1, while 3 of 4 gives 0.75.
float EventStatus::Share(int completed, int count) {
  if (count <= 0) return 0;
  return std::clamp(static_cast<float>(completed) / static_cast<float>(count), 0.0f, 1.0f);
}

void EventStatus::GetEventsStatus() {
  const bool online = TheManager::onlineMode;
  struct Kind {
    const char* folder;
    bool onlineStem;  // online, read "<kind>LevelOnline<n>" instead of "<kind>Level<n>"
    // These references bind to the component's own fields, so writing through a table row updates
    // the statistic directly.
    int& count;
    int& completed;
    float& share;
  } kinds[] = {
      {"DriftExtreme", true, driftEventCount, driftEventCompletedCount,
       driftEventCompletedPercentage},
      {"Parkour", false, parkourEventCount, parkourEventCompletedCount,
       parkourEventCompletedPercentage},
      {"SpeedCamera", false, speedCameraEventCount, speedCameraEventCompletedCount,
       speedCameraEventCompletedPercentage},
      {"TimeTrial", true, timeTrialEventCount, timeTrialEventCompletedCount,
       timeTrialEventCompletedPercentage},
      {"JumpX", false, jumpXEventCount, jumpXEventCompletedCount, jumpXEventCompletedPercentage},
      {"StreetShow", false, streetShowEventCount, streetShowEventCompletedCount,
       streetShowEventCompletedPercentage},
  };
  const std::string root = online ? "EventsOnline/EventStarters/" : "Events/EventStarters/";
  const int last = online ? 3 : 5;
  totalEventCount = totalEventCompletedCount = 0;
  for (Kind& kind : kinds) {
    // Cleared on each run, since the loop only adds; a repeated call would otherwise count
    // everything twice.
    kind.count = kind.completed = 0;
    for (int n = 0; n <= last; ++n) {
      kind.count += Resources::CountTemplates(root + std::to_string(n) + "/" + kind.folder);
      // Online, only DriftExtreme and TimeTrial have levels of their own; the other four kinds
      // read the same keys as offline.
      kind.completed += Saved::Get(online && kind.onlineStem
                                       ? keys::OnlineChallengeLevel(kind.folder, n)
                                       : keys::ChallengeLevel(kind.folder, std::to_string(n)));
    }
    kind.share = Share(kind.completed, kind.count);
    totalEventCount += kind.count;
    totalEventCompletedCount += kind.completed;
  }
  // Taken from the summed counts, so a kind with many starters weighs more than one with few.
  totalEventCompletedPercentage = Share(totalEventCompletedCount, totalEventCount);
}

}  // namespace game
