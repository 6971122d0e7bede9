#pragma once

#include <string>
#include <string_view>

namespace Shell {

// The portal page's address: "/v2/index.php" on the API host with the player's token, the
// match just finished and the portal version. Query values are percent-encoded, so no stored
// value can add or change a query key.
class PortalUrl {
 public:
  static std::string Build(std::string_view apiHost, std::string_view token,
                           std::string_view matchId);
  // From the stored "token" and "match_id" on the configured host.
  static std::string FromStore();
  // The portal address for a "url" deep link.
  static std::string WithPage(std::string_view portalUrl, std::string_view page);
  // RFC 3986 percent-encoding of everything but the unreserved characters.
  static std::string EncodeQueryValue(std::string_view value);
};

}  // namespace Shell
