// The garage brings the remote configuration: its fetch starts the adverts, the cross-promotion
// panel opens from a local configuration server, and a garage entered again fetches nothing more.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "services/Advertisements.h"
#include "services/JsonController.h"
#include "tests/platform/net/TestHttpServer.h"
#include "tests/scenarios/GarageWorld.h"
#include "tests/support/StepUntil.h"

namespace game::tests {

using namespace std::chrono_literals;
using testing_support::StepUntil;

class GarageRemoteConfigurationTest : public GarageWorld {
 protected:
  static constexpr const char* kPanel = "UI Root/ScreenRatioPivot/CrossPromoPanel";

  void SetUp() override {
    GarageWorld::SetUp();
    // With the settings at their defaults the configuration address is the placeholder. A test
    // that wants a real fetch calls Serve first.
    Settings::Reset();
    WriteContent({{"010"}});
  }
  void TearDown() override {
    // Requests are stopped while the server is still alive; as a member of the fixture it is
    // destroyed only after TearDown.
    Http::Shutdown();
    GarageWorld::TearDown();
  }
  // This must run before the garage opens, because opening it starts the fetch. The configuration
  // setting takes a full address, while the time setting takes the host and port alone and is
  // joined with kWebTimePath.
  void Serve(const std::string& config) {
    platform::test::CannedResponse c;
    c.body = config;
    server.Route("/config.json", c);
    platform::test::CannedResponse t;
    t.body = R"({"currentDateTime":"2026-12-29T10:00Z"})";
    server.Route(JsonController::kWebTimePath, t);
    Settings::Set(SettingKey::RemoteConfigUrl, server.Url("/config.json"));
    Settings::Set(SettingKey::WebTimeHost, "http://127.0.0.1:" + std::to_string(server.port()));
  }

  platform::test::TestHttpServer server;
};

TEST_F(GarageRemoteConfigurationTest, ThePlaceholderAddressStartsTheAdvertsInTheFirstFrames) {
  Open();
  Runtime::RunFrames(2, kFrame);
  ASSERT_TRUE(JsonController::Instance);
  EXPECT_TRUE(JsonController::Instance->configurationDone);
  EXPECT_EQ(JsonController::Instance->adid, 1);
  ASSERT_TRUE(Advertisements::Instance);
  EXPECT_TRUE(Advertisements::Instance->gameObject().activeSelf());
  // No request is under way, so the adverts did not wait for the network.
  EXPECT_EQ(Http::InFlight(), 0);

  // The references are held across the scene change. Equal references afterwards mean that the
  // same objects lived on and were not built again.
  const Ref<JsonController> first = JsonController::Instance;
  const Ref<Advertisements> adverts = Advertisements::Instance;
  Reenter();
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(JsonController::Instance, first) << "fetched once per run";
  EXPECT_EQ(Advertisements::Instance, adverts);
}

TEST_F(GarageRemoteConfigurationTest, TheCrossPromotionPanelOpensAndItsCloseButtonClosesIt) {
  Serve(R"({"appsflyer":"0","adid":"1","adtime":"20","crosspromoGP":"1","crosspromoAS":"0"})");
  Open();
  // The answers come over a real local connection, so the number of frames is not fixed. The test
  // steps until the first showing is saved, after which the time and the panel can be checked.
  ASSERT_TRUE(StepUntil([] { return Saved::Has(keys::firstCrossPromo); }));
  // The served time has no seconds and carries T and Z; it is saved with a space and with the
  // seconds filled in as 00.
  EXPECT_EQ(Saved::Get(keys::lastTime), "2026-12-29 10:00:00");
  EXPECT_TRUE(Advertisements::Instance);
  auto panel = GameObject::Find(kPanel);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->activeSelf());
  // The close button is expected after the panel has been open for these frames, not at the moment
  // it opens.
  Runtime::RunFrames(125, kFrame);
  auto close = GameObject::Find(std::string(kPanel) + "/HideCrossPromo");
  ASSERT_TRUE(close);
  ASSERT_TRUE(close->activeSelf());
  close->GetComponent<Button>()->OnClick();
  EXPECT_FALSE(panel->activeSelf());

  // The garage's own showing, at the customise menu, comes once ever.
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/CustomizeButton"));
  EXPECT_EQ(MainGarageManager::Instance->currentMenu, "Visual");
  EXPECT_TRUE(panel->activeSelf());
  // The panel is closed and asked for again through the same call the customise menu leads to. It
  // stays closed because that showing is already spent.
  JsonController::Instance->HideCrossPromox();
  JsonController::Instance->ShowCrossPromoOnGarage();
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace game::tests
