/*
 * Fetches a small JSON configuration, turns it into the switch fields, and times the
 * cross-promotion panel against a saved date. Awake claims Instance, Start runs getData, and
 * getData applies either the answer or the failure defaults before it activates the advert object.
 * With crosspromoGP at 1, CheckCrossPromo starts GetTimeFromWebsite, which fills
 * currentTimeFromWebsite and hands over to CheckTime. The keys lastTime and firstCrossPromo in
 * Saved carry the panel's state from one run to the next.
 */
#include "services/JsonController.h"

#include <cctype>
#include <charconv>
#include <climits>

#include "core/GameSettings.h"
#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/net/HttpFetch.h"
#include "platform/net/Json.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Methods.h"
#include "platform/scene/Transform.h"
#include "services/AnalyticsManager.h"
#include "services/StoredDateTime.h"

namespace game {
namespace {

// A whole number written as text: optional blanks around an optional sign and digits, in range.
std::optional<int> WholeNumberText(std::string_view text) {
  // The cast matters: std::isspace is undefined for a negative char, which a byte above 127 can
  // be.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // std::from_chars accepts a leading minus but not a plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must consume the whole text: "20s" yields 20 but stops before the "s", so it is
  // refused. A number beyond int sets ec and is refused too.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One member of the record: absent or null gives no value; anything but a whole number, as text
// or as a plain number, is an error.
bool ReadSwitch(const JsonValue& root, std::string_view name, std::optional<int>& out,
                std::string* error) {
  // The out value must come in empty, because the success test below looks only at whether it
  // holds something.
  const JsonValue member = root.Get(name);
  if (member.IsMissing() || member.IsNull()) return true;
  if (auto text = member.AsString())
    out = WholeNumberText(*text);
  else if (member.IsNumber())
    out = member.AsInt();
  // A text that is no whole number and a member of another type both arrive here with out still
  // empty, and so share one error message.
  if (out) return true;
  if (error)
    *error = "\"" + std::string(name) + "\" is not a whole number (" +
             std::string(member.TypeName()) + ")";
  return false;
}

// An absent member gives an empty text, so the log tells "adid" (not sent) from "adid0" (sent as
// 0), although both leave the field at 0.
std::string RawText(const std::optional<int>& value) {
  return value ? std::to_string(*value) : std::string();
}

// Both requests, configuration and web time, share this size limit.
HttpOptions AnswerOptions() {
  HttpOptions options;
  options.maxBodyBytes = JsonController::kMaxAnswerBytes;
  return options;
}

}  // namespace

std::optional<RemoteConfiguration> ReadRemoteConfiguration(std::string_view body,
                                                           std::string* error) {
  // The record is taken whole or not at all: the checks below stop at the first bad member, whose
  // message is the one kept in error, and the values already read are dropped.
  const JsonDocument doc = Json::Parse(body);
  if (!doc.ok() || !doc.root.IsObject()) {
    if (error) *error = doc.ok() ? "the answer is not a JSON object" : doc.error;
    return std::nullopt;
  }
  RemoteConfiguration config;
  if (!ReadSwitch(doc.root, "appsflyer", config.appsflyer, error) ||
      !ReadSwitch(doc.root, "adid", config.adid, error) ||
      !ReadSwitch(doc.root, "adtime", config.adtime, error) ||
      !ReadSwitch(doc.root, "crosspromoGP", config.crosspromoGP, error) ||
      !ReadSwitch(doc.root, "crosspromoAS", config.crosspromoAS, error))
    return std::nullopt;
  return config;
}

std::optional<std::int64_t> ReadWebTime(std::string_view body, bool* malformed) {
  *malformed = false;
  // The caller must pass a real pointer for malformed, since it is written unconditionally. It
  // separates two empty results: a member that is absent ends the caller's check, while an
  // unreadable one makes the caller use the device clock.
  const JsonDocument doc = Json::Parse(body);
  if (!doc.ok() || !doc.root.IsObject()) {
    *malformed = true;
    return std::nullopt;
  }
  const JsonValue member = doc.root.Get("currentDateTime");
  if (member.IsMissing()) return std::nullopt;
  const auto text = member.AsString();
  const auto seconds = text ? ParseIsoUtc(*text) : std::nullopt;
  if (!seconds) *malformed = true;
  return seconds;
}

// The strings are the names these methods are called by, for example in the Invoke calls below, so
// a renamed method must keep its string or have its callers changed with it.
DEFINE_METHODS(JsonController, Behaviour,
               {"CheckCrossPromo", Method(&JsonController::CheckCrossPromo)},
               {"ShowCrossPromo", Method(&JsonController::ShowCrossPromo)},
               {"ShowCrossPromoOnGarage", Method(&JsonController::ShowCrossPromoOnGarage)},
               {"CloseButtonOpen", Method(&JsonController::CloseButtonOpen)},
               {"HideCrossPromox", Method(&JsonController::HideCrossPromox)},
               {"OpenCrossPromoLink", Method(&JsonController::OpenCrossPromoLink)})

void JsonController::Fields(FieldVisitor& v) {
  Field(v, "adSdkManager", adSdkManager);
  Field(v, "crossPromoPanel", crossPromoPanel);
  Field(v, "hideCrossPromo", hideCrossPromo);
}

void JsonController::Awake() {
  // A copy that loses the claim leaves before it reads the address or touches the advert manager's
  // object.
  if (!ClaimPersistentInstance(Instance, *this)) return;
  jsonURL = Settings::Get(SettingKey::RemoteConfigUrl);
  // The advert manager waits, inactive, for the fetch; a scene change meanwhile must not take it.
  if (adSdkManager && !adSdkManager->transform().parent()) DontDestroyOnLoad(*adSdkManager);
}

void JsonController::Start() {
  // A losing copy may still get its Start, and this test keeps it from fetching a second time.
  if (Instance.get() != this) return;
  StartCoroutine(getData());
}

void JsonController::OnDestroy() { ReleaseInstance(Instance, *this); }

Routine JsonController::getData() {
  Log::Debug("Processing Data ");
  HttpResult answer;
  // A placeholder takes the same failure path as a failed request, so the defaults are applied and
  // the adverts still start.
  if (IsPlaceholderAddress(jsonURL))
    answer.error = "the remote configuration address is not set";
  else
    answer = co_await Http::Fetch(jsonURL, AnswerOptions());
  if (!answer.ok) {
    ApplyFailureDefaults();
    ActivateAdverts();
    Log::Debug("Something Wrong ");
    // The reason on a line of its own, for a maintainer; the line above stays as it is.
    Log::Debug("Remote configuration: the fetch failed: " + answer.error);
  } else {
    // The switches are set before the advert object wakes, so code that runs on its activation
    // already finds the final adid and adtime. A refused body also continues to the activation.
    processJsonData(answer.body);
    ActivateAdverts();
  }
  // Set last, so whoever sees it true also sees the switches settled.
  configurationDone = true;
}

bool JsonController::processJsonData(const std::string& url) {
  std::string error;
  const auto config = ReadRemoteConfiguration(url, &error);
  if (!config) {
    // Treated as a failed fetch: the defaults stay and nothing is started.
    Log::Warning("Remote configuration: refused (" + error + "), the defaults stay");
    ApplyFailureDefaults();
    return false;
  }
  // A member missing from a valid answer counts as 0, which differs from a failed fetch: the body
  // {} gives adid 0 and adtime 0, while a failure gives 1 and 20.
  attributionSwitch = config->appsflyer.value_or(0);
  crosspromoGP = config->crosspromoGP.value_or(0);
  crosspromoAppstore = config->crosspromoAS.value_or(0);
  if (attributionSwitch == 1) StartAttribution();
  adid = config->adid.value_or(0);
  adtime = config->adtime.value_or(0);
  if (crosspromoGP == 1) CheckCrossPromo();
  Log::Debug("crosspromoGP" + RawText(config->crosspromoGP));
  Log::Debug("crosspromoAS" + RawText(config->crosspromoAS));
  Log::Debug("appsflyer" + RawText(config->appsflyer));
  Log::Debug("adid" + RawText(config->adid));
  Log::Debug("adtime" + RawText(config->adtime));
  return true;
}

// These equal the fields' initial values in the class. They are written again so that a failure
// leaves the same state whatever the fields held before.
void JsonController::ApplyFailureDefaults() {
  crosspromoAppstore = 0;
  adid = 1;
  adtime = 20;
  attributionSwitch = 0;
  crosspromoGP = 0;
}

void JsonController::ActivateAdverts() {
  if (adSdkManager)
    adSdkManager->SetActive(true);
  else
    Log::Warning("JsonController: no advert manager to activate");
}

void JsonController::StartAttribution() {
  auto analytics = AnalyticsManager::Instance.get();
  if (!analytics) {
    Log::Warning("JsonController: no analytics manager, attribution not started");
    return;
  }
  // Start runs only when Init accepts the key and the app id from the settings.
  auto& attribution = analytics->services().attribution;
  if (attribution.Init(Settings::Get(SettingKey::AttributionDeveloperKey),
                       Settings::Get(SettingKey::AttributionAppId)))
    attribution.Start();
}

void JsonController::CheckCrossPromo() {
  // Offline, the check is dropped altogether, without falling back to the device clock.
  if (Application::InternetReachability() == Reachability::NotReachable) return;
  StartCoroutine(GetTimeFromWebsite(true));
}

void JsonController::RefreshTime(bool first) { StartCoroutine(GetTimeFromWebsite(first)); }

// The flag first tells a check from a renewal: true keeps a readable lastTime, so the hours since
// then can be measured, and false overwrites it to begin a new period.
Routine JsonController::GetTimeFromWebsite(bool first) {
  const std::string url = WebTimeUrl(Settings::Get(SettingKey::WebTimeHost));
  HttpResult answer;
  if (IsPlaceholderAddress(url)) {
    co_await NextFrame();  // answered later, like a request
    answer.error = "the web time address is not set";
  } else {
    answer = co_await Http::Fetch(url, AnswerOptions());
  }
  std::optional<std::int64_t> webTime;
  if (answer.ok) {
    bool malformed = false;
    webTime = ReadWebTime(answer.body, &malformed);
    if (!webTime && !malformed) co_return;  // no "currentDateTime": the check ends here
    if (!webTime) Log::Warning("web time: the answer holds no time; using the device clock");
  }
  // A failed request and an unreadable answer both end up on the device clock.
  currentTimeFromWebsite = DateText(webTime ? *webTime : LocalNow());
  // An unreadable "lastTime" is replaced, or no period could ever start again.
  const bool lastTimeReadable =
      Saved::Has(keys::lastTime) && ParseDateText(Saved::Get(keys::lastTime)).has_value();
  // On the very first check lastTime is stored here, so CheckTime then measures 0 hours.
  if (!first || !lastTimeReadable) {
    Saved::Set(keys::lastTime, currentTimeFromWebsite);
    Prefs::Save();
  }
  CheckTime();
}

int JsonController::TimeDifference() const {
  const auto last = ParseDateText(Saved::Get(keys::lastTime));
  const auto now = ParseDateText(currentTimeFromWebsite);
  // With either date unreadable the difference is 0, which CheckTime reads as too early.
  if (!last || !now) return 0;
  // The dates are in seconds: 10,800 gives 3 hours, but 10,799 gives 2. If the clock went back the
  // result is zero or negative, and no period ends.
  return int((*now - *last) / 3600);  // toward zero
}

void JsonController::CheckTime() {
  // RefreshTime leads back here through GetTimeFromWebsite, but by then lastTime equals the
  // current time, the difference is 0 and the loop ends.
  if (TimeDifference() >= 3) {
    ShowCrossPromo();
    RefreshTime(false);  // stores the fresh time as "lastTime": the next period starts
  }
  if (!Saved::Has(keys::firstCrossPromo)) {
    Saved::Set(keys::firstCrossPromo, std::string("true"));
    ShowCrossPromo();
  }
}

void JsonController::ShowCrossPromo() {
  if (!crossPromoPanel) return;
  TheManager::AlphaTweener(crossPromoPanel);
  crossPromoPanel->SetActive(true);
  // The close button follows after a delay, so the panel cannot be dismissed at once.
  Invoke("CloseButtonOpen", 2);
}

void JsonController::ShowCrossPromoOnGarage() {
  // The garage has its own saved key, so this showing neither uses up nor waits for the timed one.
  if (crosspromoGP != 1 || Saved::Has(keys::firstCrossPromoGarage)) return;
  if (crossPromoPanel) {
    TheManager::AlphaTweener(crossPromoPanel);
    crossPromoPanel->SetActive(true);
  }
  Saved::Set(keys::firstCrossPromoGarage, std::string("true"));
  Invoke("CloseButtonOpen", 2);
}

void JsonController::CloseButtonOpen() {
  if (!hideCrossPromo) return;
  hideCrossPromo->SetActive(true);
  TheManager::AlphaTweener(hideCrossPromo);
}

void JsonController::HideCrossPromox() {
  // The close button is hidden along with the panel, so the next showing starts without it and
  // brings it back after the delay.
  if (hideCrossPromo) hideCrossPromo->SetActive(false);
  if (crossPromoPanel) crossPromoPanel->SetActive(false);
}

void JsonController::OpenCrossPromoLink() {
  Application::OpenURL(Settings::Get(SettingKey::CrossPromoLink));
}

// kWebTimePath starts with a slash, so trailing ones are cut from the host: "host//" becomes
// "host" before the path is joined on.
std::string JsonController::WebTimeUrl(std::string_view host) {
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return std::string(host) + kWebTimePath;
}

// Worked example: "Config.INVALID.:8080/x" is cut at the slash to "Config.INVALID.:8080", loses
// the port, is lowered to "config.invalid." and drops the final dot, which leaves a match.
bool JsonController::IsPlaceholderAddress(std::string_view url) {
  if (url.empty()) return true;
  const auto scheme = url.find("://");
  std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  host = host.substr(0, host.rfind(':') == std::string_view::npos ? host.size() : host.rfind(':'));
  std::string lower(host);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  while (!lower.empty() && lower.back() == '.') lower.pop_back();
  // The dot is part of the suffix, so "notinvalid" does not match. The length test asks for at
  // least one character before the eight of ".invalid".
  return lower == "invalid" || (lower.size() > 8 && lower.ends_with(".invalid"));
}

}  // namespace game
