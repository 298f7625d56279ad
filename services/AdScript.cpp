/*
 * Reads a JSON object with the lists "interstitial" and "rewarded" and queues their usable entries
 * on the advert service in file order. LoadAdScript reads the file and leaves the parsing to
 * LoadAdScriptText.
 */
#include "services/AdScript.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/app/Log.h"
#include "platform/net/Json.h"

namespace game {
namespace {

// Compares with Name(o), so the spelling in the script has to match it exactly.
std::optional<AdOutcome> OutcomeNamed(std::string_view name) {
  for (AdOutcome o :
       {AdOutcome::Completed, AdOutcome::Skipped, AdOutcome::FailedToPlay, AdOutcome::NoFill})
    if (Name(o) == name) return o;
  return std::nullopt;
}

void QueueKind(const JsonValue& list, AdUnitKind kind, AdService& service) {
  for (const JsonValue& entry : list.Elements()) {
    const auto outcome = OutcomeNamed(entry.GetString("outcome"));
    if (!outcome) {
      Log::Warning("advert script: skipped an entry without a known outcome");
      continue;
    }
    ScriptedAd ad;
    ad.outcome = *outcome;
    // A missing count keeps ScriptedAd's default, and anything below 1 is raised to 1: 0 and -5
    // both give one frame.
    ad.loadFrames = std::max(1, entry.GetInt("loadFrames", ad.loadFrames));
    ad.showFrames = std::max(1, entry.GetInt("showFrames", ad.showFrames));
    ad.error = entry.GetString("error");
    service.Script(kind, ad);
  }
}

}  // namespace

// False means the text was no JSON object and nothing was queued; skipped entries still give true.
bool LoadAdScriptText(std::string_view text, AdService& service) {
  const JsonDocument doc = Json::Parse(text);
  if (!doc.ok() || !doc.root.IsObject()) {
    Log::Error("advert script: not a JSON object; no outcomes scripted");
    return false;
  }
  QueueKind(doc.root.Get("interstitial"), AdUnitKind::Interstitial, service);
  QueueKind(doc.root.Get("rewarded"), AdUnitKind::Rewarded, service);
  return true;
}

bool LoadAdScript(const std::filesystem::path& file, AdService& service) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("advert script: cannot read the outcomes file named by ads.outcomesFile");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadAdScriptText(text.str(), service);
}

}  // namespace game
