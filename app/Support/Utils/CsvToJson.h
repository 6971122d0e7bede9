#pragma once

#include <string>
#include <string_view>

namespace Support::Extensions {

// Turns comma-separated lines under a header line into an indented JSON array of objects.
struct CsvToJson {
  // Throws nlohmann::json's parse error when a field makes the JSON invalid (a quote, say).
  static std::string Convert(std::string_view csv);
};

}  // namespace Support::Extensions
