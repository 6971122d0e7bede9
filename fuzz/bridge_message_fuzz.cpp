/*
 * Checks the splitting of a message against separators counted directly in the raw input. For
 * "a~b~" the count is two, so three fields are expected, "a", "b" and an empty one, and joining
 * them must give "a~b~" again.
 */
#include <algorithm>

#include "app/Shell/BridgeMessage.h"
#include "fuzz/FuzzInput.h"

// A bridge message splits at every "~" into fields that join back into the message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const Shell::BridgeMessage message(text, '~');
  const auto separators = static_cast<std::size_t>(std::count(text.begin(), text.end(), '~'));
  fuzz::Require(message.IsCommand() == (separators > 0), "a command holds the separator");
  fuzz::Require(message.FieldCount() == separators + 1, "one field more than separators");
  // The name stands for the first field, so the loop starts at 1.
  std::string joined = message.Name();
  for (std::size_t n = 1; n < message.FieldCount(); ++n) joined += "~" + message.Field(n);
  fuzz::Require(joined == text, "the fields join back into the message");
  fuzz::Require(message.Field(message.FieldCount()).empty(), "a field past the end is empty");
  return 0;
}
