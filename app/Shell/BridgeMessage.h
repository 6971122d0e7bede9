#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Shell {

// A message from a page's script bridge. It is a command when it holds the separator; then
// field 0 names the command and the others are its arguments, empty ones kept.
class BridgeMessage {
 public:
  BridgeMessage(std::string_view text, char separator);

  bool IsCommand() const { return isCommand_; }
  const std::string& Name() const { return fields_.front(); }
  std::size_t FieldCount() const { return fields_.size(); }
  // Field n, or "" past the end.
  const std::string& Field(std::size_t n) const;
  const std::vector<std::string>& Fields() const { return fields_; }

 private:
  bool isCommand_;
  std::vector<std::string> fields_;
};

}  // namespace Shell
