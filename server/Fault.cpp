/*
 * Translates between fault kinds and their text names through one table read in both directions.
 */
#include "server/Fault.h"

#include <array>
#include <utility>

namespace server {

namespace {

// A new Kind needs a row here and a larger array size; without the row KindNamed cannot find it
// and Name gives "unknown".
constexpr std::array<std::pair<Fault::Kind, std::string_view>, 6> kNames = {{
    {Fault::Kind::ServerError, "500"},
    {Fault::Kind::Delay, "delay"},
    {Fault::Kind::Malformed, "malformed"},
    {Fault::Kind::Incorrect, "incorrect"},
    {Fault::Kind::Drop, "drop"},
    {Fault::Kind::Endless, "endless"},
}};

}  // namespace

std::optional<Fault::Kind> Fault::KindNamed(std::string_view name) {
  for (const auto& [kind, text] : kNames) {
    if (text == name) return kind;
  }
  return std::nullopt;
}

std::string Fault::Name() const {
  for (const auto& [faultKind, text] : kNames) {
    if (faultKind == kind) return std::string(text);
  }
  return "unknown";
}

}  // namespace server
