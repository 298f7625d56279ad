/*
 * Fills the shared name list in Awake from a JSON text resource; a missing, empty or malformed
 * resource is logged and leaves the list empty, so readers must cope with no names.
 */
#include "online/NamesToList.h"

#include "platform/app/Log.h"
#include "platform/net/Json.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"

namespace game {

void NamesToList::Awake() {
  Instance = Ref<NamesToList>(this);
  nameList.clear();
  const Ref<TextAsset> names = Resources::Load<TextAsset>("names");
  if (!names) {
    Log::Error("names.json is not found on Resources folder");
    return;
  }
  if (names->text().empty()) {
    Log::Error("names.json is empty");
    return;
  }
  nameList = Parse(names->text());
}

void NamesToList::OnDestroy() {
  // Another instance may have taken over the pointer in its own Awake, so only the one still
  // registered clears it.
  if (Instance.get() == this) Instance = nullptr;
}

std::vector<std::string> NamesToList::Parse(const std::string& text) {
  std::vector<std::string> names;
  const JsonDocument doc = Json::Parse(text);
  if (!doc.ok()) {
    Log::Error("names.json: " + doc.error);
    return names;
  }
  for (const JsonValue& element : doc.root.Get("name").Elements())
    if (std::optional<std::string> name = element.AsString()) names.push_back(std::move(*name));
  return names;
}

}  // namespace game
