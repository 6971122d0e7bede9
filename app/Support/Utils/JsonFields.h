#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Support::Extensions {

// Reads record fields from a JSON object, matching keys without regard to case. A key that is
// missing or null leaves the field as it is; a value of the wrong type throws the reader's error.
class JsonFields {
 public:
  // Throws nlohmann::json's type error when the value is not an object.
  explicit JsonFields(const nlohmann::json& object);

  const nlohmann::json* Find(std::string_view name) const;

  template <typename T>
  void Read(std::string_view name, T& field) const {
    if (const nlohmann::json* value = Find(name)) value->get_to(field);
  }

 private:
  const nlohmann::json& object_;
};

}  // namespace Support::Extensions
