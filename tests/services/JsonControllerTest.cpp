// The remote configuration, the web time and the cross-promotion panel, against a local server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/net/Http.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "services/AnalyticsManager.h"
#include "services/JsonController.h"
#include "services/StoredDateTime.h"
#include "tests/platform/net/TestHttpServer.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/StepUntil.h"

namespace game::tests {
namespace {

using namespace std::chrono_literals;
using platform::test::CannedResponse;
using testing_support::StepUntil;

// 2023-11-14 22:13:20 UTC is kStart; the service answers in its own ISO form.
constexpr const char* kServiceNow = R"({"currentDateTime":"2023-11-14T22:13Z"})";
const std::int64_t kServiceSeconds = 1700000000 - 20;  // the answer has minutes only

// Runs JsonController against a local server that has one route for the configuration and one for
// the web time. A test serves its answers, calls Fetched, and then looks at the switches, the
// panel, the saved keys and the number of requests. The configuration is asked for first; the time
// request follows only if cross-promotion is on and the internet is reachable.
class JsonControllerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    analytics = Spawn<AnalyticsManager>("Analytics");
    Settings::Set(SettingKey::RemoteConfigUrl, server.Url("/config"));
    // Both addresses lead to the same server, so served() counts configuration and time requests
    // together. Tests use this to tell whether the second one was made.
    Settings::Set(SettingKey::WebTimeHost, "http://127.0.0.1:" + std::to_string(server.port()));
    ServeTime(kServiceNow);
  }
  void TearDown() override {
    // Requests end here, before the server member is destroyed along with the fixture.
    Http::Shutdown();
    ServicesTest::TearDown();
  }

  void ServeConfig(std::string body, int status = 200) {
    CannedResponse r;
    r.status = status;
    r.body = std::move(body);
    server.Route("/config", r);
  }
  void ServeTime(std::string body, int status = 200) {
    CannedResponse r;
    r.status = status;
    r.body = std::move(body);
    server.Route(JsonController::kWebTimePath, r);
  }

  // The controller as the garage holds it: the advert manager and the panel start inactive.
  Ref<JsonController> Start() {
    adverts = GameObject::Create("AdvertManager");
    adverts->SetActive(false);
    panel = GameObject::Create("CrossPromo");
    panel->SetActive(false);
    closeButton = GameObject::Create("CloseCrossPromo", panel->transform());
    closeButton->SetActive(false);
    auto holder = GameObject::Create("JsonController");
    // The holder stays inactive while the component is added and wired, so the controller goes
    // live only once its three references are set.
    holder->SetActive(false);
    auto c = holder->AddComponent<JsonController>();
    c->adSdkManager = adverts;
    c->crossPromoPanel = panel;
    c->hideCrossPromo = closeButton;
    holder->SetActive(true);
    return c;
  }

  // Lets any follow-up request start and finish.
  void Settle() {
    // A follow-up request may not have begun yet, so a count of zero in flight means little at
    // first. Thirty steps give it time to start; they cover half a second of game time, well short
    // of the two seconds after which the close button appears.
    for (int i = 0; i < 30; ++i) {
      Runtime::Step(1.0f / 60);
      std::this_thread::sleep_for(2ms);
    }
    StepUntil([] { return Http::InFlight() == 0; });
    Runtime::RunFrames(3);
  }
  Ref<JsonController> Fetched() {
    auto c = Start();
    // configurationDone is also set after a failed or refused fetch, so this wait serves the error
    // cases too.
    EXPECT_TRUE(StepUntil([&] { return c->configurationDone; }));
    Settle();
    return c;
  }
  // Ends a controller and its advert manager, for the next case of a table.
  void Discard(const Ref<JsonController>& c) {
    // The controller must be gone before the next Start, because a second one in the same run
    // removes itself.
    Destroy(c->gameObject().self());
    Destroy(adverts);
    Runtime::RunFrames(1);
  }
  bool AttributionStarted() { return analytics->services().attribution.started(); }
  // The failed fetch's exact line, then a debug line giving its reason (containing `reason`).
  static void ExpectFailureReason(const std::string& reason) {
    constexpr std::string_view kPrefix = "Remote configuration: the fetch failed: ";
    const std::vector<platform::LogLine>& lines = Log::Lines();
    const auto at = std::find_if(lines.begin(), lines.end(), [](const platform::LogLine& l) {
      return l.text == "Something Wrong ";
    });
    ASSERT_NE(at, lines.end());
    // `at` is known to be a real line here, so at + 1 is at worst the end.
    ASSERT_NE(at + 1, lines.end()) << "no reason after the failure";
    const platform::LogLine& next = at[1];
    EXPECT_EQ(next.level, platform::LogLevel::Debug);
    EXPECT_TRUE(next.text.starts_with(kPrefix) && next.text.size() > kPrefix.size()) << next.text;
    EXPECT_NE(next.text.find(reason), std::string::npos) << next.text;
  }

  platform::test::TestHttpServer server;
  Ref<AnalyticsManager> analytics;
  // These belong to the latest Start, which replaces them on each call.
  Ref<GameObject> adverts, panel, closeButton;
};

TEST_F(JsonControllerTest, AFailedFetchKeepsTheDefaultsAndStillStartsTheAdverts) {
  // A request that fails reports "Something Wrong " and then its reason; an answer refused warns
  // why.
  const char* failed = "Something Wrong ";
  const char* refused = "the defaults stay";
  // Five of the bodies carry a good "appsflyer":"1" beside the fault. The switch staying at 0
  // shows that a bad answer is dropped whole, not applied up to the faulty member.
  struct Case {
    const char* what;
    std::string body;
    int status;
    const char* report;
    // Null for answers that arrived but were refused, since these have no failed fetch to explain.
    // An empty text accepts whatever reason is given.
    const char* reason = nullptr;  // the fetch's failure, on the line after the report
  } cases[] = {
      {"server error", R"({"appsflyer":"1","crosspromoGP":"1"})", 500, failed, "HTTP status 500"},
      {"not JSON", "<html>maintenance</html>", 200, refused},
      {"not an object", R"(["1","1"])", 200, refused},
      {"a member of the wrong type", R"({"appsflyer":"1","crosspromoGP":true})", 200, refused},
      {"a text that is no number", R"({"appsflyer":"1","adid":"seven"})", 200, refused},
      {"a number out of range", R"({"appsflyer":"1","adtime":"99999999999"})", 200, refused},
      {"too large", R"({"appsflyer":"1","pad":")" + std::string(20000, 'x') + "\"}", 200, failed,
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ServeConfig(k.body, k.status);
    // The server counts over the whole table, so each case compares with its own starting count.
    const int servedBefore = server.served();
    auto c = Fetched();
    EXPECT_EQ(c->adid, 1);
    EXPECT_EQ(c->adtime, 20);
    EXPECT_EQ(c->attributionSwitch, 0);
    EXPECT_EQ(c->crosspromoGP, 0);
    EXPECT_EQ(c->crosspromoAppstore, 0);
    EXPECT_TRUE(adverts->activeSelf());
    EXPECT_FALSE(AttributionStarted());
    EXPECT_EQ(server.served(), servedBefore + 1) << "a time request was made";
    EXPECT_EQ(Log::Count(k.report), 1);
    if (k.reason) ExpectFailureReason(k.reason);
    // Cleared for each case, or the count of 1 above would fail from the second failure on.
    Log::Clear();
    Discard(c);
  }
}

TEST_F(JsonControllerTest, AnUnreachableServerIsAFailureToo) {
  Settings::Set(SettingKey::RemoteConfigUrl,
                "http://127.0.0.1:" + std::to_string(platform::test::UnusedPort()) + "/config");
  auto c = Fetched();
  EXPECT_EQ(c->adid, 1);
  EXPECT_EQ(c->adtime, 20);
  EXPECT_TRUE(adverts->activeSelf());
  // The time host still points at the running server, so zero also proves that no time request
  // followed the failed fetch.
  EXPECT_EQ(server.served(), 0);
  EXPECT_TRUE(Log::Contains("Processing Data "));
  EXPECT_EQ(Log::Count("Something Wrong "), 1);
  ExpectFailureReason("");
}

TEST_F(JsonControllerTest, TheSwitchesApplyAndAMissingMemberReadsZero) {
  // Switches may come as text ("4") or as a number (7), and crosspromoAS fills crosspromoAppstore.
  ServeConfig(R"({"appsflyer":"1","adid":"4","crosspromoGP":"0","crosspromoAS":7})");
  auto c = Fetched();
  EXPECT_EQ(c->attributionSwitch, 1);
  EXPECT_TRUE(AttributionStarted());
  EXPECT_EQ(c->adid, 4);
  EXPECT_EQ(c->adtime, 0) << "absent, not the failure default";
  EXPECT_EQ(c->crosspromoAppstore, 7);
  EXPECT_EQ(server.served(), 1) << "no time request without cross-promotion";
  EXPECT_TRUE(adverts->activeSelf());
  c->ShowCrossPromoOnGarage();
  EXPECT_FALSE(panel->activeSelf());
  // The refused call must not use up the garage panel's single showing.
  EXPECT_FALSE(Saved::Has(keys::firstCrossPromoGarage));
}

TEST_F(JsonControllerTest, TheAnswerCanChangeNothingButTheSwitches) {
  // Apart from adid, these members carry the names of the controller's own fields. An answer must
  // not be able to redirect the address, drop the advert manager or set the time.
  ServeConfig(R"({"adid":"2","jsonURL":"http://elsewhere.example/","adSdkManager":null,)"
              R"("currentTimeFromWebsite":"2000-01-01 00:00:00","lastTime":"x"})");
  auto c = Fetched();
  EXPECT_EQ(c->adid, 2);
  EXPECT_EQ(c->jsonURL, server.Url("/config"));
  EXPECT_EQ(c->adSdkManager, adverts);
  EXPECT_EQ(c->currentTimeFromWebsite, "");
  EXPECT_FALSE(Saved::Has(keys::lastTime));
}

TEST_F(JsonControllerTest, FirstRunShowsThePanelAndItsCloseButtonTwoSecondsLater) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  auto c = Fetched();
  // One request for the configuration and one for the time.
  EXPECT_EQ(server.served(), 2);
  EXPECT_EQ(Saved::Get(keys::lastTime), DateText(kServiceSeconds));
  EXPECT_EQ(Saved::Get(keys::firstCrossPromo), "true");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(closeButton->activeSelf());
  // 130 frames at 60 a second are about 2.17 seconds, just past the delay of the close button.
  Runtime::RunFrames(130);
  EXPECT_TRUE(closeButton->activeSelf());
  c->HideCrossPromox();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(closeButton->activeSelf());
}

TEST_F(JsonControllerTest, ThePanelWaitsThreeHoursOfServiceTime) {
  // 2 h 59 min is too early and exactly 3 h is enough, so the limit is inclusive. At -5 h the last
  // showing lies in the future, which counts as not yet due.
  struct Case {
    std::int64_t sinceLast;
    bool shown;
  } cases[] = {{2 * 3600 + 59 * 60, false}, {3 * 3600, true}, {-5 * 3600, false}};
  ServeConfig(R"({"crosspromoGP":"1"})");
  // Marks the first run as done; otherwise the panel would open whatever the time.
  Saved::Set(keys::firstCrossPromo, std::string("true"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sinceLast);
    const std::string last = DateText(kServiceSeconds - k.sinceLast);
    Saved::Set(keys::lastTime, last);
    auto c = Fetched();
    EXPECT_EQ(panel->activeSelf(), k.shown);
    EXPECT_EQ(Saved::Get(keys::lastTime), k.shown ? DateText(kServiceSeconds) : last);
    // Whole hours, cut down: 10740 / 3600 is 2. After a showing lastTime is the current time, so
    // the difference is 0.
    EXPECT_EQ(c->TimeDifference(), k.shown ? 0 : k.sinceLast / 3600);
    Discard(c);
  }
}

TEST_F(JsonControllerTest, TheServiceTimeWinsOverAWrongDeviceClock) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  Saved::Set(keys::firstCrossPromo, std::string("true"));
  Saved::Set(keys::lastTime, DateText(kServiceSeconds - 3600));
  // By this clock far more than three hours have passed, so the panel would open if the device
  // time were used.
  Clock::SetFixed(kStart + 30 * 86400);  // the device is a month ahead
  auto c = Fetched();
  EXPECT_EQ(c->currentTimeFromWebsite, DateText(kServiceSeconds)) << "the service's answer is read";
  EXPECT_FALSE(panel->activeSelf()) << "an hour since the last panel by the service's clock";
  EXPECT_EQ(Saved::Get(keys::lastTime), DateText(kServiceSeconds - 3600));
}

TEST_F(JsonControllerTest, WithTheTimeServiceDownTheDeviceClockIsUsed) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  ServeTime("down", 503);
  Saved::Set(keys::firstCrossPromo, std::string("true"));
  // Four hours back is past the limit, so the panel is due by the device clock. The fallback works
  // in local time, hence LocalNow on both sides.
  Saved::Set(keys::lastTime, DateText(LocalNow() - 4 * 3600));
  Fetched();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Saved::Get(keys::lastTime), DateText(LocalNow()));
}

TEST_F(JsonControllerTest, ATimeAnswerWithoutTheTimeEndsTheCheckSilently) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  // A readable answer that lacks currentDateTime is not treated like a failed service: there is no
  // fallback to the device clock, and the first run stays unused.
  ServeTime(R"({"utcOffset":"00:00:00"})");
  auto c = Fetched();
  EXPECT_FALSE(Saved::Has(keys::lastTime));
  EXPECT_FALSE(Saved::Has(keys::firstCrossPromo));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(c->currentTimeFromWebsite, "");
}

TEST_F(JsonControllerTest, AMalformedTimeAnswerFallsBackToTheDeviceClock) {
  // Three faults: no JSON at all, a number in place of the text, and a text that is no date.
  for (const char* body :
       {"not json", R"({"currentDateTime":12})", R"({"currentDateTime":"yesterday"})"}) {
    SCOPED_TRACE(body);
    ServeConfig(R"({"crosspromoGP":"1"})");
    ServeTime(body);
    // Removed in each round, so the value checked below must come from this round and not from the
    // one before.
    Saved::Delete(keys::lastTime);
    auto c = Fetched();
    EXPECT_EQ(c->currentTimeFromWebsite, DateText(LocalNow()));
    EXPECT_EQ(Saved::Get(keys::lastTime), DateText(LocalNow()));
    Discard(c);
  }
}

TEST_F(JsonControllerTest, AnUnreadableLastTimeStartsANewPeriod) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  Saved::Set(keys::firstCrossPromo, std::string("true"));
  // The day/month form is not what DateText writes, so it cannot be read back. The check saves the
  // current time over it instead of staying stuck.
  Saved::Set(keys::lastTime, std::string("29/12/2026 10:00"));
  Fetched();
  EXPECT_EQ(Saved::Get(keys::lastTime), DateText(kServiceSeconds));
}

TEST_F(JsonControllerTest, WithoutInternetTheTimedCheckNeverRuns) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  Application::SetInternetReachability(Reachability::NotReachable);
  auto c = Fetched();
  // The configuration is still requested without reachability; only the time request is skipped.
  EXPECT_EQ(server.served(), 1);
  EXPECT_FALSE(panel->activeSelf());
  c->ShowCrossPromoOnGarage();  // the garage's panel does not depend on it
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(JsonControllerTest, TheGaragePanelShowsOnceEver) {
  ServeConfig(R"({"crosspromoGP":"1"})");
  Saved::Set(keys::firstCrossPromo, std::string("true"));
  // No time has passed since the last showing, which keeps the timed panel shut. The panel seen
  // later can then only come from the garage call.
  Saved::Set(keys::lastTime, DateText(kServiceSeconds));
  auto c = Fetched();
  ASSERT_FALSE(panel->activeSelf());
  c->ShowCrossPromoOnGarage();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Saved::Get(keys::firstCrossPromoGarage), "true");
  Runtime::RunFrames(130);
  EXPECT_TRUE(closeButton->activeSelf());
  c->HideCrossPromox();
  // The saved firstCrossPromoGarage key blocks this second call.
  c->ShowCrossPromoOnGarage();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(JsonControllerTest, AControllerDestroyedMidFetchCancelsIt) {
  CannedResponse hang;
  // The server takes the request but does not answer, so it is still in flight when the controller
  // is destroyed.
  hang.silent = true;
  server.Route("/config", hang);
  auto c = Start();
  ASSERT_TRUE(StepUntil([&] { return server.served() == 1; }));
  Destroy(c->gameObject().self());
  Runtime::Step(1.0f / 60);
  // No answer is coming, so the count can reach zero here because the destroyed controller
  // cancelled its request.
  ASSERT_TRUE(StepUntil([] { return Http::InFlight() == 0; }));
  EXPECT_FALSE(c);
  // The end of the fetch normally activates the adverts; a cancelled one must not.
  EXPECT_FALSE(adverts->activeSelf());
}

TEST_F(JsonControllerTest, TheFirstControllerOfTheRunIsTheOneThatFetches) {
  ServeConfig(R"({"adid":"3"})");
  auto first = Fetched();
  auto second = Spawn<JsonController>("JsonController2");
  Settle();
  // The second controller destroyed itself, so its reference reads false while the first keeps the
  // Instance slot.
  EXPECT_FALSE(second);
  EXPECT_EQ(JsonController::Instance, first);
  EXPECT_EQ(server.served(), 1);
}

TEST_F(JsonControllerTest, PlaceholderAddressesAreNeverRequested) {
  // After the reset the settings hold placeholder addresses, so the controller finishes within one
  // frame using its defaults.
  Settings::Reset();
  auto c = Start();
  Runtime::RunFrames(1);
  EXPECT_TRUE(c->configurationDone) << "the game does not wait on the network to start";
  EXPECT_TRUE(adverts->activeSelf());
  EXPECT_EQ(Http::InFlight(), 0);
  // The host's ending decides, whatever its case and with a port ignored. "invalid" at the front
  // of a host name does not count, while an empty address does.
  struct Case {
    const char* url;
    bool placeholder;
  } cases[] = {{"", true},
               {"https://remote-config.placeholder.invalid/config.json", true},
               {"http://web-time.placeholder.INVALID:8080", true},
               {"https://invalid.example.com/x", false},
               {"http://127.0.0.1:8000/config.json", false}};
  for (const Case& k : cases)
    EXPECT_EQ(JsonController::IsPlaceholderAddress(k.url), k.placeholder) << k.url;
}

TEST(WebTimeText, IsoFormsReadToTheSecond) {
  // A missing zone is read as UTC, fractions of a second are dropped, and an offset is subtracted:
  // 11:45 at +01:00 is 10:45 UTC. Impossible dates such as 30 February and trailing characters are
  // refused.
  struct Case {
    const char* text;
    std::optional<std::int64_t> seconds;
  } cases[] = {
      {"2026-12-29T10:45Z", 1798541100},
      {"2026-12-29T10:45", 1798541100},
      {"2026-12-29T10:45:07.1234567Z", 1798541107},
      {"2026-12-29T11:45:00+01:00", 1798541100},
      {"2026-12-29 10:45:00", 1798541100},
      {"2026-02-30T10:45Z", std::nullopt},
      {"2026-12-29T10:45Zjunk", std::nullopt},
      {"12/29/2026 10:45", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIsoUtc(c.text), c.seconds) << c.text;
  // Text written by DateText must read back to the same second, since saved times are compared
  // after a round trip.
  EXPECT_EQ(ParseDateText(DateText(1798541107)), 1798541107);
}

}  // namespace
}  // namespace game::tests
