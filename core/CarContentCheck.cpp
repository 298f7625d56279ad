/*
 * Compares the car list with the car templates in both directions and returns each mismatch as an
 * entry. An unusable list ends the check with a single entry; otherwise the listed ids are checked
 * for their templates and remembered, and the templates found are then looked up among them.
 */
#include "core/CarContentCheck.h"

#include <algorithm>
#include <string>

#include "core/CarTemplates.h"
#include "platform/resources/DataAsset.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace game {
namespace {

constexpr const char* kListFile = "Resources/Vehicle/CarList.json";

std::string PartsPath(const std::string& id) { return "CarPartsSimple/" + id + "_PartsSimple"; }

}  // namespace

std::vector<ContentError> CheckCarContent() {
  std::vector<ContentError> problems;
  const Ref<DataAsset> list = Resources::Load<DataAsset>(CarTemplates::kCarList);
  // The pointer refers into the asset's own data, so `list` must stay alive while `cars` is used.
  const nlohmann::json* cars = list && list->json().is_object() && list->json().contains("cars")
                                   ? &list->json()["cars"]
                                   : nullptr;
  if (!cars || !cars->is_array()) {
    problems.push_back({kListFile, "", "cars", "the car list is missing or has no \"cars\" list"});
    return problems;
  }
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < cars->size(); ++i) {
    const std::string field = "cars[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*cars)[i];
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      problems.push_back({kListFile, "", field, "expected a car id"});
      continue;
    }
    const std::string id = entry.get<std::string>();
    // Remembered before its templates are checked, so a car lacking only its garage model is not
    // also reported as unlisted.
    listed.push_back(id);
    for (const std::string& path : {CarTemplates::CarPath(id), PartsPath(id)})
      if (!Resources::Exists(path))
        problems.push_back(
            {kListFile, "", field, "car " + id + " has no template Resources/" + path + ".json"});
  }
  for (const Ref<GameObject>& car : Resources::LoadAll<GameObject>("CarPrefabs")) {
    const std::string& name = car->name();  // "<id>_Car"
    // Cuts at the last "_Car"; a name without it is compared whole.
    const std::string id = name.substr(0, name.rfind("_Car"));
    if (std::find(listed.begin(), listed.end(), id) == listed.end())
      problems.push_back({"Resources/CarPrefabs/" + name + ".json", "", "",
                          "the car template is not in the car list " + std::string(kListFile)});
  }
  return problems;
}

}  // namespace game
