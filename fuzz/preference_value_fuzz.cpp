#include "engine/prefs/PreferenceValue.h"
#include "fuzz/FuzzInput.h"

// A stored value decodes to what encodes back to the very same bytes, or is refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stored = fuzz::Text(data, size);
  const auto value = engine::DecodePreferenceValue(stored);
  if (value) fuzz::Require(engine::EncodePreferenceValue(*value) == stored, "values round-trip");
  return 0;
}
