/*
 * Splits a message at each separator and remembers whether there was one.
 */
#include "app/Shell/BridgeMessage.h"

namespace Shell {

BridgeMessage::BridgeMessage(std::string_view text, char separator)
    : isCommand_(text.find(separator) != std::string_view::npos) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // "a~~b" gives "a", "" and "b". Text without a separator becomes one whole field, so Name
    // always has a field to return.
    fields_.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

const std::string& BridgeMessage::Field(std::size_t n) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return n < fields_.size() ? fields_[n] : kNone;
}

}  // namespace Shell
