/*
 * Checks how a consent answer travels from the ConsentService to the advert and banner services,
 * using scripted answers and errors. Wire connects the handlers, Start takes both keys, Ask
 * requests an answer, and the answer or error arrives at the next MainThread::Pump. A last test
 * checks separately that the in-scene service keeps the camera object it is given.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdService.h"
#include "platform/ads/ConsentService.h"
#include "platform/ads/InSceneAdServices.h"
#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

const std::string kKeyA = "KEYPREFIX0123456789AB";
const std::string kKeyB = "KEYPREFIXBA9876543210";

class ConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Clear();
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { MainThread::Clear(); }

  // Wires the services the way the garage does: the answer goes to the banner service and decides
  // the advert service's consent; an error revokes it; both start the advert module.
  void Wire() {
    consent.askComplete.Connect([this](ConsentAnswer answer) {
      answers.push_back(answer);
      // The text is read back from the service inside the handler, so the service must store it
      // before it raises askComplete.
      banners.SetConsentString(consent.ConsentString());
      GivesConsent(answer) ? ads.GrantConsent() : ads.RevokeConsent();
      consent.StartAdvertModule();
    });
    consent.askError.Connect([this](const ConsentError& error) {
      errors.push_back(error.ToString());
      ads.RevokeConsent();
      consent.StartAdvertModule();
    });
  }

  ConsentService consent;
  AdService ads{AdServiceSettings{}};
  InSceneBannerAdService banners;
  std::vector<ConsentAnswer> answers;
  std::vector<std::string> errors;
};

TEST_F(ConsentTest, EachAnswerGrantsOrRevokes) {
  const struct {
    ConsentAnswer answer;
    bool grants;
  } cases[] = {
      {ConsentAnswer::FullApproval, true}, {ConsentAnswer::PartialApproval, true},
      {ConsentAnswer::Refusal, false},     {ConsentAnswer::SaleAllowed, true},
      {ConsentAnswer::SaleDenied, false},  {ConsentAnswer::NoAnswer, false},
  };
  Wire();
  consent.Start(kKeyA, kKeyB);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Name(c.answer)));
    const std::string text = "consent-" + std::string(Name(c.answer));
    ScriptedConsent next;
    next.answer = c.answer;
    next.consentString = text;
    consent.Script(next);
    consent.Ask();
    // c refers into the array, so the difference is the row's index: in the third row it is 2, the
    // two answers already received. A count of 3 would mean that Ask had answered before the pump.
    EXPECT_EQ(answers.size() + errors.size(),
              static_cast<std::size_t>(&c - cases));  // not synchronous
    MainThread::Pump();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), c.answer);
    EXPECT_EQ(consent.ConsentString(), text);
    EXPECT_EQ(banners.consentString(), text);
    EXPECT_EQ(ads.consent(), c.grants);
  }
  EXPECT_TRUE(consent.advertModuleStarted());
  EXPECT_TRUE(errors.empty());
}

TEST_F(ConsentTest, AnErrorRevokesAndStillStartsTheAdvertModule) {
  Wire();
  consent.Start(kKeyA, kKeyB);
  // Granted first, so that the false below can only come from the error handler.
  ads.GrantConsent();
  ScriptedConsent failing;
  failing.error = "network unreachable";
  consent.Script(failing);
  consent.Ask();
  MainThread::Pump();
  EXPECT_EQ(errors, std::vector<std::string>{"network unreachable"});
  EXPECT_EQ(ads.consent(), false);
  EXPECT_TRUE(consent.advertModuleStarted());
  // The error handler passes no text on, so the banner service stays without one.
  EXPECT_FALSE(banners.consentSet());
}

TEST_F(ConsentTest, AskWithoutBothKeysFailsAndKeysAreNeverLogged) {
  Wire();
  // With one key empty Start leaves the service unstarted. Ask then reports an error through the
  // pump, and a later Start with both keys still works.
  consent.Start(kKeyA, "");
  EXPECT_FALSE(consent.started());
  consent.Ask();
  MainThread::Pump();
  EXPECT_EQ(errors, std::vector<std::string>{"consent service not started"});
  consent.Start(kKeyA, kKeyB);
  consent.Ask();
  MainThread::Pump();
  EXPECT_EQ(answers,
            std::vector<ConsentAnswer>{ConsentAnswer::FullApproval});  // the default answer
  // Both keys begin with this text, so one search finds either of them.
  EXPECT_FALSE(Log::Contains("KEYPREFIX"));
  for (const ConsentRecord& r : consent.Journal())
    EXPECT_EQ(r.detail.find("KEYPREFIX"), std::string::npos);
}

TEST(InSceneAdServiceTest, KeepsWhatItIsHanded) {
  InSceneAdService scene;
  EXPECT_FALSE(scene.hasCamera());
  // The camera is held as std::any. The explicit std::string matters: a bare literal would be
  // stored as a const char pointer, and the cast below would throw.
  scene.SetCamera(std::string("Main Camera"));
  ASSERT_TRUE(scene.hasCamera());
  EXPECT_EQ(std::any_cast<std::string>(scene.camera()), "Main Camera");
  scene.SetCamera(7);
  EXPECT_EQ(std::any_cast<int>(scene.camera()), 7);
  EXPECT_EQ(scene.cameraChanges(), 2);
}

}  // namespace
}  // namespace platform
