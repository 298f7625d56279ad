#pragma once
// Applies a JSON object to the fields a component (or any record) lists through FieldVisitor.
// Members are matched by field name; absent members keep the defaults; a member no field takes is
// an error, so a misspelt name never passes quietly.
//
// Two passes, because a reference may name an object built later in the same file:
//   Values  plain values and array sizes; the form of every reference is checked
//   Refs    references only, through the caller's resolver
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/FieldVisitor.h"

namespace platform::content {

enum class FieldPass { Values, Refs };

struct FieldError {
  std::string field;  // "radius", "wheels[2].radius", "limits.max"
  std::string message;
};

// Points `field` at what `value` names (a path string or {"asset": "Path"}; never null); false with
// why when it names nothing that fits.
using RefResolver =
    std::function<bool(const nlohmann::json& value, const RefField& field, std::string& why)>;

// `visit` lists the fields, e.g. [&](FieldVisitor& v) { component.Fields(v); }. `ignored` names
// top-level members that belong to the caller ("kind"). Stops at the first error.
std::optional<FieldError> ReadFields(const nlohmann::json& object,
                                     const std::function<void(FieldVisitor&)>& visit,
                                     FieldPass pass, const RefResolver& resolve = {},
                                     std::span<const std::string_view> ignored = {});

// The form of a reference value: a path string, {"asset": "Path"} or null.
bool IsReferenceForm(const nlohmann::json& value);
// The path of an {"asset": "Path"} value, or null when `value` is not one.
const std::string* AssetPathOf(const nlohmann::json& value);

}  // namespace platform::content
