/*
 * Looks up keys in a JSON object that the caller owns and must keep alive, because only a
 * reference is held.
 */
#include "app/Support/Utils/JsonFields.h"

#include <algorithm>
#include <cctype>

namespace Support::Extensions {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

JsonFields::JsonFields(const nlohmann::json& object) : object_(object) {
  if (!object_.is_object())
    throw nlohmann::json::type_error::create(
        302, "type must be object, but is " + std::string(object_.type_name()), &object_);
}

const nlohmann::json* JsonFields::Find(std::string_view name) const {
  // An exact match wins over one that differs in case, and a null there ends the search.
  if (const auto exact = object_.find(name); exact != object_.end())
    return exact->is_null() ? nullptr : &*exact;
  // Among several keys that differ only in case, the first in the object's iteration order
  // decides.
  for (const auto& [key, value] : object_.items()) {
    if (SameIgnoringCase(key, name)) return value.is_null() ? nullptr : &value;
  }
  return nullptr;
}

}  // namespace Support::Extensions
