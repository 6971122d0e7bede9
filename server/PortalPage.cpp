/*
 * Builds the portal page as HTML from the query and the store. Serve first resolves the token to a
 * player, then has the sections built and puts them into the slots of portal.html. A missing or
 * unknown token is not an error: the page is served without a player. Since the template takes
 * slots as finished HTML, the section builders escape the text they insert; only markup they made
 * themselves, such as buttons, goes in as it is.
 */
#include "server/PortalPage.h"

#include <fmt/format.h>

#include "server/BridgeControls.h"
#include "server/Html.h"
#include "server/SiteFiles.h"

namespace server {

namespace {

std::string Button(const BridgeControl& control) {
  // The message is escaped for the attribute; the browser undoes that, so a script reading
  // data-bridge gets it unchanged.
  return fmt::format(R"(<button type="button" id="{}" data-bridge="{}">{}</button>)",
                     EscapeHtml(control.id), EscapeHtml(control.message),
                     EscapeHtml(control.label));
}

// Only a plain web address becomes a control: a "~" would split the bridge message.
bool IsOpenableAddress(std::string_view address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         address.find_first_of("~ \t\r\n") == std::string_view::npos;
}

}  // namespace

PortalPage::PortalPage(PlatformStore& store, std::string baseUrl)
    : store_(store), baseUrl_(std::move(baseUrl)) {}

Reply PortalPage::Serve(const FormFields& query) {
  std::optional<Player> player;
  if (const auto uid = store_.players.TokenOwner(query.Value("token"))) {
    player = store_.players.Find(*uid);
  }
  const std::string matchId = query.Value("match");
  // The slot names must cover those in the template, as FillTemplate throws for one it cannot
  // find.
  Reply reply = Reply::Html(
      FillTemplate(PageTemplate("portal.html"),
                   {{"player", PlayerSection(player)},
                    {"finished", matchId.empty() ? "" : FinishedSection(matchId, player)},
                    {"tournaments", TournamentSections(player)},
                    {"services", ServiceSection()},
                    {"link", LinkSection(query.Value("url"))},
                    {"version", EscapeHtml(query.Value("version"))}}));
  reply.outcome = player ? "served to " + player->uid : "served: not signed in";
  return reply;
}

std::string PortalPage::PlayerSection(const std::optional<Player>& player) {
  if (!player) return R"(<p id="player" class="signed-out">Not signed in</p>)";
  return fmt::format(R"(<p id="player" data-uid="{}">Signed in as <span class="name">{}</span> )"
                     R"(<span class="email">{}</span></p>)",
                     EscapeHtml(player->uid), EscapeHtml(player->name), EscapeHtml(player->email));
}

std::string PortalPage::FinishedSection(std::string_view matchId,
                                        const std::optional<Player>& player) {
  const auto match = store_.catalogue.FindMatch(matchId);
  // An unknown match id is still shown, as "Match 42" for "42".
  const std::string title =
      match ? match->name + " · " + match->tournamentName : "Match " + std::string(matchId);
  // A score is looked up only for a signed-in player; otherwise the page says none is recorded.
  const auto score = player ? store_.scores.LatestAccepted(player->uid, matchId) : std::nullopt;
  const std::string result =
      score ? fmt::format(R"(Your score: <strong id="finished-score">{}</strong>)",
                          EscapeHtml(score->score))
            : "No score recorded yet.";
  // result is markup already, with its score escaped above; escaping it again would show the tags
  // as text.
  return fmt::format(R"(<section id="finished" data-match="{}"><h2>Match just finished</h2>)"
                     R"(<p class="title">{}</p><p class="score">{}</p></section>)",
                     EscapeHtml(matchId), EscapeHtml(title), result);
}

std::string PortalPage::TournamentSections(const std::optional<Player>& player) {
  std::string html;
  for (const auto& tournament : store_.catalogue.Tournaments()) {
    std::string matches;
    for (const auto& match : tournament.openMatches) {
      // Signed-out visitors have no scores to compare, so they see every open match.
      if (player && store_.scores.LatestAccepted(player->uid, match.id)) continue;
      matches +=
          fmt::format(R"(<li class="match" data-match="{}">{} {}</li>)", EscapeHtml(match.id),
                      EscapeHtml(match.name), Button(PlayControl(match)));
    }
    // A tournament keeps its heading even when no match is left and the list is empty.
    html +=
        fmt::format(R"(<article class="tournament" data-tournament="{}" data-game="{}"><h3>{}</h3>)"
                    R"(<p class="game">Game: {}</p><ul>{}</ul></article>)",
                    EscapeHtml(tournament.id), EscapeHtml(tournament.gameKey),
                    EscapeHtml(tournament.name), EscapeHtml(tournament.gameKey), matches);
  }
  return html;
}

std::string PortalPage::ServiceSection() const {
  std::string html;
  for (const auto& control : ServiceControls(baseUrl_)) html += Button(control);
  return html;
}

std::string PortalPage::LinkSection(std::string_view address) {
  if (address.empty()) return "";
  // A refused address is still shown as text, only without a button.
  const std::string open = IsOpenableAddress(address)
                               ? Button({"open-link", "Open", BridgeMessage({"openweb", address})})
                               : "";
  return fmt::format(
      R"(<section id="link"><p>Opened from a link: <span class="address">{}</span></p>{})"
      R"(</section>)",
      EscapeHtml(address), open);
}

}  // namespace server
