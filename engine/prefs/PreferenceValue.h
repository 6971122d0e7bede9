#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::string, int, float>;

// Stored form: a type tag, then the string's bytes or the number's 32 bits (little-endian), so
// every value comes back bit for bit, NaN payloads and negative zero included.
std::string EncodePreferenceValue(const PreferenceValue& value);
std::optional<PreferenceValue> DecodePreferenceValue(std::string_view bytes);

}  // namespace engine
