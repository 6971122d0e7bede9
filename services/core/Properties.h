#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

// Named string values in the order they were given, as event parameters and profile properties.
using Properties = std::vector<std::pair<std::string, std::string>>;

}  // namespace services
