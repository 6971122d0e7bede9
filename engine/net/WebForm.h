#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The fields of a form POST, sent url-encoded in the order they were added. A name may repeat.
class WebForm {
 public:
  using Field = std::pair<std::string, std::string>;

  void AddField(std::string name, std::string value);
  void AddField(std::string name, int value);

  // The application/x-www-form-urlencoded body: "name=value&..." with spaces as "+".
  std::string Encoded() const;

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
