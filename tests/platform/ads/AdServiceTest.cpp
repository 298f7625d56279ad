/*
 * Runs scripted adverts through an AdService and checks the events it raises, the states it passes
 * through and what AdsOnScreen reports meanwhile. A request or a show changes the state at once,
 * but its events wait for MainThread::Pump, so the tests call the service, pump a number of frames
 * and then compare. The fixture registers one unit of each kind and connects an EventTape, which
 * turns events into short strings whose order can be checked as one list. The main-thread queue
 * and AdsOnScreen are shared by all services in the process, so the fixture empties the queue
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdService.h"
#include "platform/ads/AdsOnScreen.h"
#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

const std::string kInter = "0123456789abcdef0123456789abcdef";
const std::string kRewarded = "fedcba9876543210fedcba9876543210";

// Both delays are counted in pumps. With the defaults an advert loads on the first pump after its
// request; once shown, it raises shown on the next pump and closed two pumps later, so a whole
// showing takes 1 + 2 = 3 pumps.
ScriptedAd Ad(AdOutcome outcome, int loadFrames = 1, int showFrames = 2) {
  ScriptedAd ad;
  ad.outcome = outcome;
  ad.loadFrames = loadFrames;
  ad.showFrames = showFrames;
  return ad;
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) MainThread::Pump();
}

// Writes down every event the service raises, in order.
struct EventTape {
  std::vector<std::string> events;

  // The handlers keep a pointer to this tape, so it must stay at its address for as long as the
  // service can raise events. They drop the unit id: the prefix alone tells the two kinds apart.
  void Listen(AdService& ads) {
    Listen(ads.interstitial, "inter.");
    Listen(ads.rewarded, "rewarded.");
    ads.rewardReceived.Connect([this](const std::string&, const AdReward& r) {
      events.push_back("reward:" + r.label + ":" + std::to_string(r.amount));
    });
    ads.impressionTracked.Connect([this](const std::string&, const ImpressionData& d) {
      events.push_back("impression:" + d.adFormat);
    });
  }
  void Listen(AdUnitEvents& unit, const std::string& prefix) {
    unit.loaded.Connect(
        [this, prefix](const std::string&) { events.push_back(prefix + "loaded"); });
    unit.failedToLoad.Connect([this, prefix](const std::string&, const std::string& e) {
      events.push_back(prefix + "failedToLoad:" + e);
    });
    unit.failedToPlay.Connect([this, prefix](const std::string&, const std::string& e) {
      events.push_back(prefix + "failedToPlay:" + e);
    });
    unit.shown.Connect([this, prefix](const std::string&) { events.push_back(prefix + "shown"); });
    unit.closed.Connect(
        [this, prefix](const std::string&) { events.push_back(prefix + "closed"); });
  }
};

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Work left in the queue by an earlier test would otherwise run at the first pump of this one.
    MainThread::Clear();
    Log::SetEcho(false);
    Log::Clear();
    // Units must be registered before the first request, since a request for an unregistered one
    // ends in failedToLoad.
    ads.RegisterInterstitialUnits({kInter});
    ads.RegisterRewardedUnits({kRewarded});
    tape.Listen(ads);
  }
  void TearDown() override { MainThread::Clear(); }

  // The reward given here is what the tape writes as "reward:Diamond:1" after a completed rewarded
  // advert.
  AdService ads{AdServiceSettings{kInter, kRewarded, {"Diamond", 1}}};
  EventTape tape;
};

struct SequenceCase {
  AdUnitKind kind;
  AdOutcome outcome;
  std::vector<std::string> expected;
};

// All rows run on the same service, so each has to end in Idle: a request made while an advert is
// loading or loaded is ignored and would spoil the next row. A skipped rewarded advert differs
// from a completed one only by the missing reward, and an advert that fails to play still raises
// closed, but neither shown nor an impression.
TEST_F(AdServiceTest, EventSequencesOfEachOutcome) {
  const SequenceCase cases[] = {
      {AdUnitKind::Interstitial,
       AdOutcome::Completed,
       {"inter.loaded", "inter.shown", "impression:INTER", "inter.closed"}},
      {AdUnitKind::Interstitial,
       AdOutcome::Skipped,
       {"inter.loaded", "inter.shown", "impression:INTER", "inter.closed"}},
      {AdUnitKind::Interstitial,
       AdOutcome::FailedToPlay,
       {"inter.loaded", "inter.failedToPlay:advert failed to play", "inter.closed"}},
      {AdUnitKind::Interstitial, AdOutcome::NoFill, {"inter.failedToLoad:No fill"}},
      {AdUnitKind::Rewarded,
       AdOutcome::Completed,
       {"rewarded.loaded", "rewarded.shown", "impression:REWARDED", "reward:Diamond:1",
        "rewarded.closed"}},
      {AdUnitKind::Rewarded,
       AdOutcome::Skipped,
       {"rewarded.loaded", "rewarded.shown", "impression:REWARDED", "rewarded.closed"}},
      {AdUnitKind::Rewarded,
       AdOutcome::FailedToPlay,
       {"rewarded.loaded", "rewarded.failedToPlay:advert failed to play", "rewarded.closed"}},
      {AdUnitKind::Rewarded, AdOutcome::NoFill, {"rewarded.failedToLoad:No fill"}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)) + " " + std::string(Name(c.outcome)));
    tape.events.clear();
    // The outcome is set before the request because NoFill already takes effect while loading.
    ads.Script(c.kind, Ad(c.outcome));
    const bool inter = c.kind == AdUnitKind::Interstitial;
    inter ? ads.RequestInterstitial(kInter) : ads.RequestRewardedVideo(kRewarded);
    EXPECT_EQ(ads.State(c.kind), AdState::Loading);
    Frames(1);
    const bool ready =
        inter ? ads.IsInterstitialReady(kInter) : ads.IsRewardedVideoReady(kRewarded);
    EXPECT_EQ(ready, c.outcome != AdOutcome::NoFill);
    // NoFill leaves nothing to show. A show without an advert would add a failedToPlay event to
    // the tape and break that row's expected list.
    if (ready) {
      inter ? ads.ShowInterstitial(kInter) : ads.ShowRewardedVideo(kRewarded);
      EXPECT_EQ(ads.State(c.kind), AdState::Showing);
    }
    // Three pumps finish a showing of two frames; the fourth proves that nothing follows the last
    // event.
    Frames(4);
    EXPECT_EQ(tape.events, c.expected);
    EXPECT_EQ(ads.State(c.kind), AdState::Idle);
  }
}

TEST_F(AdServiceTest, StatesFollowTheScriptedDelays) {
  // Three load frames: after two pumps the advert is still Loading, and the third makes it Loaded.
  ads.Script(AdUnitKind::Rewarded, Ad(AdOutcome::Completed, 3, 2));
  ads.RequestRewardedVideo(kRewarded);
  Frames(2);
  EXPECT_EQ(ads.State(AdUnitKind::Rewarded), AdState::Loading);
  EXPECT_FALSE(ads.IsRewardedVideoReady(kRewarded));
  Frames(1);
  EXPECT_EQ(ads.State(AdUnitKind::Rewarded), AdState::Loaded);
  ads.ShowRewardedVideo(kRewarded);
  // The first pump after the show raises shown and the impression. The two show frames count from
  // there, so the second pump still finds Showing and the third closes the advert.
  Frames(1);
  EXPECT_EQ(tape.events.back(), "impression:REWARDED");
  EXPECT_EQ(ads.State(AdUnitKind::Rewarded), AdState::Showing);
  Frames(1);
  EXPECT_EQ(ads.State(AdUnitKind::Rewarded), AdState::Showing);
  Frames(1);
  EXPECT_EQ(tape.events.back(), "rewarded.closed");
  EXPECT_EQ(ads.State(AdUnitKind::Rewarded), AdState::Idle);
}

TEST_F(AdServiceTest, ShowingConsumesTheAdvertAndShowWithoutOneFailsToPlay) {
  ads.ShowRewardedVideo(kRewarded);
  EXPECT_TRUE(tape.events.empty());  // never synchronous
  Frames(1);
  EXPECT_EQ(tape.events, std::vector<std::string>{"rewarded.failedToPlay:no advert loaded"});

  tape.events.clear();
  ads.RequestInterstitial(kInter);
  Frames(1);
  ads.ShowInterstitial(kInter);
  // Showing takes the advert at the call, not at the pump, so it is no longer ready even though no
  // event has come yet.
  EXPECT_FALSE(ads.IsInterstitialReady(kInter));
  ads.ShowInterstitial(kInter);  // the loaded one is already taken
  Frames(4);
  // Both shows report on the same pump, in the order of the calls. The failed one raises no closed
  // event of its own and does not end the advert that is running: the single closed belongs to the
  // first show.
  EXPECT_EQ(tape.events,
            (std::vector<std::string>{"inter.loaded", "inter.shown", "impression:INTER",
                                      "inter.failedToPlay:no advert loaded", "inter.closed"}));
}

TEST_F(AdServiceTest, ACloseHandlerCanRequestTheNextAdvert) {
  // The service must be ready for a new request by the time it raises closed, or this one would be
  // ignored. The tape was connected first, so it has noted the close before this handler runs.
  ads.rewarded.closed.Connect([this](const std::string& unit) { ads.RequestRewardedVideo(unit); });
  ads.RequestRewardedVideo(kRewarded);
  Frames(1);
  ads.ShowRewardedVideo(kRewarded);
  // The third pump closes the advert and starts the new load, whose loaded event needs one more
  // pump.
  Frames(3);
  EXPECT_EQ(tape.events.back(), "rewarded.closed");
  Frames(1);
  EXPECT_EQ(tape.events.back(), "rewarded.loaded");
  EXPECT_TRUE(ads.IsRewardedVideoReady(kRewarded));
}

TEST_F(AdServiceTest, RequestsWhileBusyAreIgnored) {
  AdRequestOptions options;
  options.keywords = "cars,racing,drift";
  ads.RequestInterstitial(kInter, options);
  ads.RequestInterstitial(kInter);
  Frames(1);
  // The request above came while the advert was Loading and this one comes while it is Loaded,
  // which makes the two ignored records counted below.
  ads.RequestInterstitial(kInter);
  Frames(2);
  EXPECT_EQ(tape.events, std::vector<std::string>{"inter.loaded"});
  int ignored = 0;
  for (const AdRecord& r : ads.Journal()) ignored += r.event == AdEvent::RequestIgnored;
  EXPECT_EQ(ignored, 2);
  // The keywords travel in the detail of the request's record, which has to be the first in the
  // journal.
  EXPECT_EQ(ads.Journal().front().detail, "cars,racing,drift");
}

// A unit is served only if it is both named in the settings and registered. The first request has
// the right id without registration, the second a registered id that the settings do not name.
// Both fail on the next pump with the same text, and the log reports it without the id.
TEST_F(AdServiceTest, UnitsNotServedFailToLoadAndAreNeverLogged) {
  AdService fresh(AdServiceSettings{kInter, kRewarded});
  EventTape freshTape;
  freshTape.Listen(fresh);
  fresh.RequestInterstitial(kInter);  // right id, but never registered
  fresh.RegisterRewardedUnits({"ffffffffffffffffffffffffffffffff"});
  fresh.RequestRewardedVideo("ffffffffffffffffffffffffffffffff");
  Frames(1);
  EXPECT_EQ(freshTape.events,
            (std::vector<std::string>{"inter.failedToLoad:unknown advert unit",
                                      "rewarded.failedToLoad:unknown advert unit"}));
  EXPECT_FALSE(fresh.IsInterstitialReady(kInter));
  EXPECT_TRUE(fresh.AvailableRewards(kRewarded).empty());
  EXPECT_TRUE(Log::Contains("unit this service does not serve"));
  EXPECT_FALSE(Log::Contains("ffffffff"));
}

TEST_F(AdServiceTest, AvailableRewardsAndConsent) {
  ASSERT_EQ(ads.AvailableRewards(kRewarded).size(), 1u);
  EXPECT_EQ(ads.AvailableRewards(kRewarded)[0].label, "Diamond");
  EXPECT_TRUE(ads.AvailableRewards(kInter).empty());
  EXPECT_FALSE(ads.consent());
  ads.GrantConsent();
  EXPECT_EQ(ads.consent(), true);
  ads.RevokeConsent();
  EXPECT_EQ(ads.consent(), false);
  EXPECT_EQ(ads.Journal().back().event, AdEvent::ConsentRevoked);
}

TEST_F(AdServiceTest, DisconnectedHandlersAreNotCalled) {
  int calls = 0;
  HandlerId id = ads.interstitial.loaded.Connect([&](const std::string&) { ++calls; });
  EXPECT_EQ(ads.interstitial.loaded.Count(), 2);  // the tape's and this one
  ads.interstitial.loaded.Disconnect(id);
  ads.RequestInterstitial(kInter);
  Frames(1);
  EXPECT_EQ(calls, 0);

  // A handler that removes a later one during the same raise: the later one is skipped.
  ServiceEvent<int> event;
  int seen = 0;
  HandlerId second = 0;
  // The id is captured by reference because it is known only after the next line; the handler
  // reads it when the event is raised, and by then it names the second handler.
  event.Connect([&](int) { event.Disconnect(second); });
  second = event.Connect([&](int v) { seen += v; });
  event.Raise(5);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(AdServiceTest, AnAdvertIsOnScreenFromShownUntilItsEveryEnding) {
  struct Case {
    AdUnitKind kind;
    AdOutcome outcome;
    bool shown;
  } cases[] = {
      {AdUnitKind::Interstitial, AdOutcome::Completed, true},
      {AdUnitKind::Interstitial, AdOutcome::FailedToPlay, false},
      {AdUnitKind::Rewarded, AdOutcome::Completed, true},
      {AdUnitKind::Rewarded, AdOutcome::Skipped, true},
      {AdUnitKind::Rewarded, AdOutcome::FailedToPlay, false},
  };
  std::vector<std::optional<AdUnitKind>> seen;  // on screen at each shown and closed event
  // Connected once, outside the loop over the cases: connecting again for each case would note
  // every event several times.
  for (AdUnitEvents* unit : {&ads.interstitial, &ads.rewarded}) {
    unit->shown.Connect([&](const std::string&) { seen.push_back(AdsOnScreen::Current()); });
    unit->closed.Connect([&](const std::string&) { seen.push_back(AdsOnScreen::Current()); });
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)) + " " + std::string(Name(c.outcome)));
    seen.clear();
    ads.Script(c.kind, Ad(c.outcome));
    const bool inter = c.kind == AdUnitKind::Interstitial;
    inter ? ads.RequestInterstitial(kInter) : ads.RequestRewardedVideo(kRewarded);
    Frames(1);
    EXPECT_FALSE(AdsOnScreen::Current()) << "loaded is not on screen";
    inter ? ads.ShowInterstitial(kInter) : ads.ShowRewardedVideo(kRewarded);
    Frames(4);
    using Seen = std::vector<std::optional<AdUnitKind>>;
    // AdsOnScreen is updated before the event goes out, so a handler of shown already sees the
    // kind and a handler of closed sees nothing. An advert that failed to play gives just the one
    // empty entry from closed.
    const Seen expected = c.shown ? Seen{c.kind, std::nullopt} : Seen{std::nullopt};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(AdsOnScreen::Current());
  }

  // A service that goes away mid-advert takes its advert off the screen.
  {
    AdService shortLived(AdServiceSettings{kInter, kRewarded});
    shortLived.RegisterRewardedUnits({kRewarded});
    shortLived.RequestRewardedVideo(kRewarded);
    Frames(1);
    shortLived.ShowRewardedVideo(kRewarded);
    Frames(1);
    EXPECT_EQ(AdsOnScreen::Current(), AdUnitKind::Rewarded);
  }
  // No pump runs between the end of the scope and this check, so the service's destructor itself
  // has to clear the screen.
  EXPECT_FALSE(AdsOnScreen::Current());
}

// The load is still pending when the service goes, and the queue outlives it. Pumping afterwards
// must neither reach the dead object nor call its handler; the counter lives outside the scope so
// that it can still be read.
TEST_F(AdServiceTest, EventsOfADestroyedServiceAreDropped) {
  int calls = 0;
  {
    AdService shortLived(AdServiceSettings{kInter, kRewarded});
    shortLived.RegisterInterstitialUnits({kInter});
    shortLived.interstitial.loaded.Connect([&](const std::string&) { ++calls; });
    shortLived.RequestInterstitial(kInter);
  }
  Frames(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
