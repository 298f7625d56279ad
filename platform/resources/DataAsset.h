#pragma once
// A JSON data record under Resources: a .json file without a "kind" (the whole document), or one
// with "kind": "data" (its "data" member).
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/content/JsonFieldReader.h"
#include "platform/scene/Asset.h"

namespace platform {

class DataAsset final : public Asset {
 public:
  explicit DataAsset(nlohmann::json tree) : tree_(std::move(tree)) {}
  const nlohmann::json& json() const { return tree_; }

  // Fills a plain record (a struct with Fields(FieldVisitor&)) from the tree, by field name, with
  // the same rules as component fields. References are not resolved here.
  template <FieldRecord R>
  std::optional<content::FieldError> ReadInto(R& record) const {
    return content::ReadFields(
        tree_, [&](FieldVisitor& v) { record.Fields(v); }, content::FieldPass::Values);
  }

 private:
  nlohmann::json tree_;
};

}  // namespace platform
