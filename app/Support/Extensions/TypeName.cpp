/*
 * Builds readable type names: Full demangles and replaces each "::" with a dot, and Simple keeps
 * what follows the last dot.
 */
#include "app/Support/Extensions/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Support::Extensions {

std::string TypeName::Full(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // A failed demangling falls back to the raw name.
  const std::string_view name = status == 0 ? demangled.get() : type.name();
  std::string dotted;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool scope = name.substr(i, 2) == "::";
    dotted += scope ? '.' : name[i];
    if (scope) ++i;
  }
  return dotted;
}

std::string TypeName::Simple(const std::type_info& type) {
  const std::string full = Full(type);
  const std::size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace Support::Extensions
