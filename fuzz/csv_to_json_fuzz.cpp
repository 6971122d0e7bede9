#include <nlohmann/json.hpp>

#include "app/Support/Utils/CsvToJson.h"
#include "fuzz/FuzzInput.h"

// Any text either converts to JSON that reads back, or fails with the JSON reader's error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::string json = Support::Extensions::CsvToJson::Convert(fuzz::Text(data, size));
    fuzz::Require(nlohmann::json::parse(json).is_array(), "the JSON is a list");
  } catch (const nlohmann::json::exception&) {
  }
  return 0;
}
