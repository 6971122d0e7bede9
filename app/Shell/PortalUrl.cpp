/*
 * Forms the portal address in one pass: each query value goes through the percent-encoder before
 * it is placed after its key. FromStore feeds stored values to Build, and WithPage extends an
 * address that Build has made.
 */
#include "app/Shell/PortalUrl.h"

#include <fmt/format.h>

#include "app/Shell/AppSettings.h"
#include "app/Shell/Constants.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"

namespace Shell {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PortalUrl::EncodeQueryValue(std::string_view value) {
  std::string encoded;
  for (const char c : value) {
    // Without the cast, a byte from 0x80 up could be negative and print with a minus sign. The two
    // UTF-8 bytes of "é" come out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

std::string PortalUrl::Build(std::string_view apiHost, std::string_view token,
                             std::string_view matchId) {
  return fmt::format("{}?token={}&match={}&version={}",
                     Endpoints::On(apiHost, Endpoints::kPortalPage), EncodeQueryValue(token),
                     EncodeQueryValue(matchId), EncodeQueryValue(Constants::kPortalVersion));
}

std::string PortalUrl::FromStore() {
  return Build(AppSettings::Current().apiHost, engine::Prefs::GetString(Keys::kToken),
               engine::Prefs::GetString(Keys::kMatchId));
}

// Joins with "&", so portalUrl must already contain a "?". The page "a&b=1" is added as
// "a%26b%3D1".
std::string PortalUrl::WithPage(std::string_view portalUrl, std::string_view page) {
  return fmt::format("{}&url={}", portalUrl, EncodeQueryValue(page));
}

}  // namespace Shell
