#pragma once

#include <string>
#include <typeinfo>

namespace Support::Extensions {

// Readable names of C++ types, for objects named after their class and for default text forms.
struct TypeName {
  // "Kivora.GameData.FruitSliceSessionData": the namespaces joined with dots.
  static std::string Full(const std::type_info& type);
  // "FruitSliceSessionData": without namespaces.
  static std::string Simple(const std::type_info& type);
};

}  // namespace Support::Extensions
