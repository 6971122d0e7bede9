#pragma once

#include <any>
#include <string>

namespace Support::Extensions {

// A field's name with its current value.
struct ValueNamePair {
  std::string name;
  std::any obj;
};

}  // namespace Support::Extensions
