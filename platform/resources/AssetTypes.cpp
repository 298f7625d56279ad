/*
 * Keeps two tables for the whole process, kinds with their loaders and extensions with kind names,
 * and fills assets from JSON fields. An extension leads to its kind by name at lookup time, so the
 * two registrations may come in either order and a replaced loader also serves its extensions.
 */
#include "platform/resources/AssetTypes.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/app/Log.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

// Map nodes stay in place, so a pointer from Find survives later registrations; registering the
// same kind again changes the record it points to.
struct Registry {
  std::map<std::string, AssetType, std::less<>> kinds;
  std::map<std::string, std::string, std::less<>> extensions;
};

// Built on first use, so a registration that runs during static initialisation finds the tables
// ready.
Registry& R() {
  static Registry registry;
  return registry;
}

constexpr std::string_view kReserved[] = {"template", "data", "scene"};

}  // namespace

std::optional<content::FieldError> AssetSource::ReadFields(
    const std::function<void(FieldVisitor&)>& visit) const {
  if (!json) return content::FieldError{"", "expected a JSON file"};
  static constexpr std::string_view kIgnored[] = {"kind"};
  // Plain values go first, so a bad one ends the read before any reference loads another asset.
  if (auto e = content::ReadFields(*json, visit, content::FieldPass::Values, {}, kIgnored))
    return e;
  content::RefResolver resolve = [](const nlohmann::json& value, const RefField& field,
                                    std::string& why) {
    const std::string* path = content::AssetPathOf(value);
    if (!path)
      return (why = "an asset file refers to other assets only, as {\"asset\": \"Path\"}", false);
    Object* target = Resources::ResolveAsset(*path, field, why);
    // The field keeps only the target's id, and stays untouched when nothing was resolved.
    if (target) *field.id = target->id();
    return target != nullptr;
  };
  return content::ReadFields(*json, visit, content::FieldPass::Refs, resolve, kIgnored);
}

bool AssetTypes::Register(std::string kind, AssetLoader loader, AssetRefVisitor refs) {
  for (std::string_view reserved : kReserved)
    if (kind == reserved) {
      Log::Error("asset kind \"" + kind + "\" is reserved");
      return false;
    }
  // Again: the module's registration ran twice (tests do); the newer loader stands.
  R().kinds.insert_or_assign(kind, AssetType{kind, std::move(loader), std::move(refs)});
  return true;
}

void AssetTypes::RegisterExtension(std::string extension, std::string kind) {
  R().extensions[std::move(extension)] = std::move(kind);
}

const AssetType* AssetTypes::Find(std::string_view kind) {
  auto it = R().kinds.find(kind);
  return it == R().kinds.end() ? nullptr : &it->second;
}

const AssetType* AssetTypes::ForExtension(std::string_view extension) {
  auto it = R().extensions.find(extension);
  // Null also when the extension is known but its kind is not registered.
  return it == R().extensions.end() ? nullptr : Find(it->second);
}

std::vector<std::string> AssetTypes::Kinds() {
  std::vector<std::string> kinds;
  for (const auto& [kind, type] : R().kinds) kinds.push_back(kind);
  return kinds;
}

}  // namespace platform
