#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/Support/Utils/CsvToJson.h"

// Any text either converts to JSON that reads back, or fails with the JSON reader's error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  try {
    const std::string json = Support::Extensions::CsvToJson::Convert(csv);
    if (!nlohmann::json::parse(json).is_array()) __builtin_trap();
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
