#pragma once
// The remote configuration, the web time and the cross-promotion panel. At its first run the
// controller fetches the configuration (its address is a setting), applies the few switches it
// may carry, and then activates the advert manager's object whether or not the fetch worked. With
// cross-promotion on, it asks the web time service for the UTC time and shows the panel on the
// first start and afterwards at most once every three hours. Kept across scene loads; a copy that
// arrives with a reloaded scene removes itself, so the configuration is fetched once per run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

// The remote configuration record: whole numbers, as texts (plain numbers are accepted too).
struct RemoteConfiguration {
  std::optional<int> appsflyer, adid, adtime, crosspromoGP, crosspromoAS;
};

// Reads an answer; nothing when it is not a JSON object, a member has the wrong type or a text
// that is not a whole number. `error` says why.
std::optional<RemoteConfiguration> ReadRemoteConfiguration(std::string_view body,
                                                           std::string* error = nullptr);

// The web time answer's "currentDateTime" as seconds since the epoch (UTC): nothing when the
// member is absent; `malformed` is set when the answer is not an object or the member is no time.
std::optional<std::int64_t> ReadWebTime(std::string_view body, bool* malformed);

class JsonController : public Behaviour {
  COMPONENT(JsonController)
  DECLARE_METHODS()

 public:
  static inline Ref<JsonController> Instance;
  // Answers larger than this are refused (the record is a few dozen bytes).
  static constexpr std::size_t kMaxAnswerBytes = 16 * 1024;
  static constexpr const char* kWebTimePath = "/api/json/utc/now";

  std::string jsonURL;           // from the settings at creation
  Ref<GameObject> adSdkManager;  // the advert manager's object, activated after the fetch
  int adid = 1;
  int adtime = 20;
  int attributionSwitch = 0;
  int crosspromoGP = 0;
  int crosspromoAppstore = 0;
  Ref<GameObject> crossPromoPanel;
  Ref<GameObject> hideCrossPromo;  // the panel's close button
  std::string currentTimeFromWebsite;
  bool configurationDone = false;  // the fetch has ended, one way or the other

  Routine getData();
  // Applies an answer body (the name is historical: it holds JSON, not an address). False, with
  // the failure defaults applied, when the body is not a valid configuration.
  bool processJsonData(const std::string& url);
  void CheckCrossPromo();
  Routine GetTimeFromWebsite(bool first);
  void RefreshTime(bool first);
  void CheckTime();
  // Whole hours from "lastTime" to the current web time, toward zero.
  int TimeDifference() const;

  void ShowCrossPromo();
  void ShowCrossPromoOnGarage();
  void CloseButtonOpen();
  void HideCrossPromox();
  void OpenCrossPromoLink();

  // The web time service's address for the host setting.
  static std::string WebTimeUrl(std::string_view host);
  // The settings' placeholder addresses (the ".invalid" domain) are never requested.
  static bool IsPlaceholderAddress(std::string_view url);

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyFailureDefaults();
  void ActivateAdverts();
  void StartAttribution();
};

// Scene data may carry it; it has no behaviour.
class JsonParserforOnline : public Behaviour {
  COMPONENT(JsonParserforOnline)
};

}  // namespace game
