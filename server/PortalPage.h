#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/FormFields.h"
#include "server/PlatformStore.h"
#include "server/Reply.h"

namespace server {

// The portal page: who is signed in (query "token"), the match just finished and its score
// ("match"), the open matches by tournament, a deep-linked address ("url"), the portal version
// ("version") and a control for every bridge command. Every control names its message in
// data-bridge; the page's script posts it through window.bridge.call when it is pressed.
class PortalPage {
 public:
  PortalPage(PlatformStore& store, std::string baseUrl);

  Reply Serve(const FormFields& query);

 private:
  static std::string PlayerSection(const std::optional<Player>& player);
  std::string FinishedSection(std::string_view matchId, const std::optional<Player>& player);
  // The open matches, less those the player has a score for.
  std::string TournamentSections(const std::optional<Player>& player);
  std::string ServiceSection() const;
  static std::string LinkSection(std::string_view address);

  PlatformStore& store_;
  std::string baseUrl_;
};

}  // namespace server
