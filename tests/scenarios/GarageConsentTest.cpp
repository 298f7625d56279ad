// Consent at the garage start: each answer grants or withholds advertising consent in the advert
// service, an error withholds it and still starts the consent service's advert module, and the
// consent string reaches the banner service without ever reaching the log.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "services/Advertisements.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageConsentTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
  }
};

TEST_F(GarageConsentTest, EachAnswerGrantsOrWithholdsAndTheStringStaysOutOfTheLog) {
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(Advertisements::Instance);
  AdService& ads = Advertisements::Instance->service();
  EXPECT_TRUE(garage.consent.advertModuleStarted()) << "the start's own question was answered";
  struct Case {
    ConsentAnswer answer;
    bool granted;
  } cases[] = {{ConsentAnswer::FullApproval, true}, {ConsentAnswer::PartialApproval, true},
               {ConsentAnswer::Refusal, false},     {ConsentAnswer::SaleAllowed, true},
               {ConsentAnswer::SaleDenied, false},  {ConsentAnswer::NoAnswer, false}};
  for (const Case& c : cases) {
    garage.OnCMComplete(c.answer);
    EXPECT_EQ(ads.consent(), c.granted) << Name(c.answer);
  }
  ASSERT_FALSE(garage.consent.ConsentString().empty());
  EXPECT_FALSE(Log::Contains(garage.consent.ConsentString()));

  garage.OnCMComplete(ConsentAnswer::FullApproval);
  garage.OnCMError({"service unreachable"});
  EXPECT_EQ(ads.consent(), false);
  EXPECT_TRUE(Log::Contains("OnCMError +service unreachable"));
  EXPECT_TRUE(garage.consent.advertModuleStarted());
}

TEST_F(GarageConsentTest, EitherButtonOfTheConsentPanelStoresTheSameAnswer) {
  Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(Advertisements::Instance);
  for (bool accepted : {false, true}) {
    Prefs::DeleteAll();
    Advertisements::Instance->SetGDPRSettings(accepted);
    EXPECT_EQ(Saved::Get(keys::GDPR), 1) << accepted;
  }
}

}  // namespace game::tests
