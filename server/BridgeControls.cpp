/*
 * Builds the portal's buttons as plain data: an id, a label and the text message the app receives
 * on a press. Both builders put their messages together through BridgeMessage, so the separator
 * rule lives in one place. Nothing here keeps state: a result depends on the arguments and the
 * fixed texts alone.
 */
#include "server/BridgeControls.h"

namespace server {

namespace {

constexpr std::string_view kInviteText = "Come and play skill games with me on Tolvane!";

}  // namespace

// The separator is empty before the first part and "~" from then on, so {"share", "Hi"} gives
// "share~Hi". Parts are not escaped: a "~" inside one would read as the start of a further field.
std::string BridgeMessage(std::initializer_list<std::string_view> parts) {
  std::string message;
  std::string_view separator;
  for (std::string_view part : parts) {
    message += separator;
    message += part;
    separator = "~";
  }
  // After one part the separator already holds "~", so {"deep"} becomes "deep~"; an empty list
  // stays an empty text.
  if (parts.size() == 1) message += separator;
  return message;
}

// Match 42 of tournament 7 with the key wave gives the id "play-42" and the message
// "loadgame~42~7~wave".
BridgeControl PlayControl(const Match& match) {
  return {"play-" + match.id, "Play",
          BridgeMessage({"loadgame", match.id, match.tournamentId, match.gameKey})};
}

// baseUrl must come without a trailing slash, as the paths added to it start with their own.
std::vector<BridgeControl> ServiceControls(std::string_view baseUrl) {
  const std::string base(baseUrl);
  return {
      {"share", "Share", BridgeMessage({"share", kInviteText})},
      {"wasend", "Share on WhatsApp", BridgeMessage({"wasend", kInviteText})},
      {"imgshare", "Share my trophy",
       BridgeMessage({"imgshare", "My Tolvane trophy", base + "/images/trophy.png"})},
      {"facebookshare", "Share on Facebook", BridgeMessage({"facebookshare", base + "/"})},
      {"invite", "Invite Facebook friends", BridgeMessage({"facebookgamerequest"})},
      {"upfcm", "Turn on notifications", BridgeMessage({"upfcm"})},
      {"facebookfriends", "Find my Facebook friends", BridgeMessage({"facebookfriends"})},
      {"analytics", "Report a visit", BridgeMessage({"analytics", "portal_visit", "home"})},
      {"ctevent1", "Engagement event", BridgeMessage({"CTEvent1", "Portal Visited"})},
      {"ctevent2", "Engagement event with a property",
       BridgeMessage({"CTEvent2", "Game Viewed", "game", "wave"})},
      {"ctevent3", "Engagement event with two properties",
       BridgeMessage({"CTEvent3", "Tournament Viewed", "game", "wave", "tournament", "7"})},
      {"ctpush", "Save favourite game", BridgeMessage({"CTPush", "Favourite Game", "wave"})},
      {"revenue", "Buy 10 coins", BridgeMessage({"revenue", "INR", "10", "1"})},
      {"privacy", "Privacy policy", BridgeMessage({"openweb", base + "/privacy-policy.html"})},
      {"terms", "Terms of use", BridgeMessage({"openweb", base + "/terms-of-use.html"})},
      {"build", "Check for updates", BridgeMessage({"build", "2.5", base + "/download.html"})},
      {"deep", "Deep link check", BridgeMessage({"deep"})},
      {"logout", "Log out", BridgeMessage({"logout"})},
      {"quit", "Quit", BridgeMessage({"quit"})},
  };
}

}  // namespace server
