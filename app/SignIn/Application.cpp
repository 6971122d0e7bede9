/*
 * Turns the Graph API's JSON text into a profile and builds the picture address from its id.
 */
#include "app/SignIn/Application.h"

#include <nlohmann/json.hpp>

#include "app/Shell/PortalUrl.h"

namespace SignIn {

// These macros use the member names as JSON keys, so renaming a member changes what is read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Data, height, is_silhouette, url, width)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Picture, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Application, id, name, email, picture)

std::optional<Application> Application::Read(std::string_view rawResult) {
  try {
    // Malformed text and fields of the wrong type both throw and end as nullopt. An empty object
    // succeeds with empty fields, so callers must check those they need.
    return nlohmann::json::parse(rawResult).get<Application>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::string Application::PictureAddress() const {
  // The id comes from outside: escaped, it stays one path segment.
  return std::string(kGraphHost) + "/" + Shell::PortalUrl::EncodeQueryValue(id) +
         "/picture?height=961";
}

}  // namespace SignIn
