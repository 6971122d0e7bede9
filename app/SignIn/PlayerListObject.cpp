/*
 * Reads the country list through generated JSON conversions; malformed text or a field of the
 * wrong type throws inside Read and comes back as no value.
 */
#include "app/SignIn/PlayerListObject.h"

#include <nlohmann/json.hpp>

namespace SignIn {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(conteyCode, id, country, code, countCode, flag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerListObject, playerdata)

std::optional<PlayerListObject> PlayerListObject::Read(std::string_view text) {
  try {
    return nlohmann::json::parse(text).get<PlayerListObject>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace SignIn
