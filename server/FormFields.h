#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// Fields of a url-encoded form body or query string, in the order they came on the wire.
class FormFields {
 public:
  using Field = std::pair<std::string, std::string>;

  FormFields() = default;
  explicit FormFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

  // Lenient like browsers: "+" is a space, a broken "%" escape stays as it is, a piece
  // without "=" is a name with an empty value, empty pieces are skipped.
  static FormFields Parse(std::string_view encoded);

  const std::vector<Field>& All() const { return fields_; }
  std::optional<std::string_view> Find(std::string_view name) const;  // first occurrence
  std::string Value(std::string_view name) const { return std::string(Find(name).value_or("")); }

 private:
  std::vector<Field> fields_;
};

}  // namespace server
