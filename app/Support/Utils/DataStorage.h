#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Support {

// What a JSON download hands over.
struct DataStorage {
  std::string CollectionName;
  std::string DatabaseName;
  std::vector<nlohmann::json> JsonList;
};

}  // namespace Support
