/*
 * Signs players in, fetches the portal page over HTTP with their token and checks the HTML that
 * comes back. Most tests read the page through its data-bridge attributes, which are cut out with
 * a regex, unescaped and compared with the exact tilde-separated commands. A score posted or a
 * match added on the server changes what a later fetch shows, so those posts have to come before
 * the fetch. The closing tests turn to the static pages and to paths that must answer 404.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "ServerFixture.h"

namespace {

// Every data-bridge value of a page, unescaped (the page only escapes with these entities).
std::vector<std::string> BridgeMessages(const std::string& page) {
  // The raw string needs its own delimiter, since the pattern contains a closing parenthesis
  // followed by a quote, which would end a plain raw string early. A value runs up to the next
  // double quote, so the page has to write quotes inside a value as entities.
  static const std::regex attribute(R"re(data-bridge="([^"]*)")re");
  std::vector<std::string> messages;
  for (std::sregex_iterator it(page.begin(), page.end(), attribute), end; it != end; ++it) {
    std::string message = (*it)[1];
    message = std::regex_replace(message, std::regex("&quot;"), "\"");
    message = std::regex_replace(message, std::regex("&#39;"), "'");
    message = std::regex_replace(message, std::regex("&lt;"), "<");
    message = std::regex_replace(message, std::regex("&gt;"), ">");
    // The ampersand has to come last: "&amp;lt;" must turn into the text "&lt;", but if the
    // ampersand were restored first, the later step would turn it into "<".
    messages.push_back(std::regex_replace(message, std::regex("&amp;"), "&"));
  }
  return messages;
}

bool Contains(const std::string& text, const std::string& fragment) {
  return text.find(fragment) != std::string::npos;
}

class PortalTest : public ServerTest {
 protected:
  std::string Portal(const std::string& token, const std::string& match) {
    // The values go into the address as they stand, so a caller with reserved characters must
    // percent-encode them first. An empty match asks for the page without a finished match.
    return GetText("/v2/index.php?token=" + token + "&match=" + match + "&version=3.0");
  }

  // Runs while the fixture is constructed, after the ServerTest base and before the test body, so
  // each test starts with this player signed in.
  nlohmann::json ann_ = Login("ann@example.com", "Ann Lee");
};

TEST_F(PortalTest, WithoutAFinishedMatchShowsThePlayerAndOnePlayControlPerOpenMatch) {
  const std::string page = Portal(ann_["token"], "");
  EXPECT_TRUE(Contains(page, "Ann Lee"));
  EXPECT_FALSE(Contains(page, R"(id="finished")"));

  std::vector<std::string> plays;
  for (const auto& message : BridgeMessages(page)) {
    if (message.starts_with("loadgame~")) plays.push_back(message);
  }
  // Comparing whole vectors checks the order as well and lets no extra control through. In
  // "loadgame~42~7~wave" the fields are match 42, tournament 7 and the game's name.
  EXPECT_EQ(plays, (std::vector<std::string>{"loadgame~42~7~wave", "loadgame~43~8~knife",
                                             "loadgame~44~9~jump", "loadgame~45~10~rings",
                                             "loadgame~46~11~jelly", "loadgame~47~12~flappy",
                                             "loadgame~48~13~blockpuzzle"}));
}

TEST_F(PortalTest, ATrialMatchOfAGameInTheMakingIsOfferedLast) {
  const auto added = PostJson("/dev/matches", {{"game", "new-game_2"}});
  EXPECT_EQ(added["game"], "new-game_2");
  const auto messages = BridgeMessages(Portal(ann_["token"], ""));
  std::vector<std::string> plays;
  std::ranges::copy_if(messages, std::back_inserter(plays),
                       [](const std::string& m) { return m.starts_with("loadgame~"); });
  // Has to stop the test here, because back() on an empty vector is undefined.
  ASSERT_FALSE(plays.empty());
  // Match and tournament are taken from the reply, so the control must carry the same ids the
  // server gave out when the match was added.
  EXPECT_EQ(plays.back(), "loadgame~" + added["match"].get<std::string>() + "~" +
                              added["tournament"].get<std::string>() + "~new-game_2");
  // The ids of the other open matches end at 48, so the added one continues with 49.
  EXPECT_EQ(added["match"], "49");

  // Names that must be refused: an empty one, one with the tilde that separates command fields,
  // one with markup, one with a space and one of 33 characters. The hyphen, underscore and digit
  // of "new-game_2" passed above.
  for (const char* bad : {"", "a~b", "<b>", "x y", "123456789012345678901234567890123"}) {
    const auto reply = Post("/dev/matches", {{"game", bad}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400) << bad;
  }
}

TEST_F(PortalTest, OffersEveryBridgeCommandAsAControl) {
  const std::string base = server_.BaseUrl();
  const auto messages = BridgeMessages(Portal(ann_["token"], ""));
  // A set drops order and duplicates, so only a missing command fails this test; additional
  // controls on the page do no harm.
  const std::set<std::string> offered(messages.begin(), messages.end());
  const std::vector<std::string> expectedMessages = {
      "share~Come and play skill games with me on Tolvane!",
      "wasend~Come and play skill games with me on Tolvane!",
      "imgshare~My Tolvane trophy~" + base + "/images/trophy.png",
      "facebookshare~" + base + "/",
      "facebookgamerequest~",
      "upfcm~",
      "facebookfriends~",
      "analytics~portal_visit~home",
      "CTEvent1~Portal Visited",
      "CTEvent2~Game Viewed~game~wave",
      "CTEvent3~Tournament Viewed~game~wave~tournament~7",
      "CTPush~Favourite Game~wave",
      "revenue~INR~10~1",
      "openweb~" + base + "/privacy-policy.html",
      "openweb~" + base + "/terms-of-use.html",
      "build~2.5~" + base + "/download.html",
      "deep~",
      "logout~",
      "quit~"};
  for (const auto& expected : expectedMessages) {
    EXPECT_TRUE(offered.contains(expected)) << expected;
  }
}

TEST_F(PortalTest, ControlAddressesAreServedByThisServer) {
  for (const auto& message : BridgeMessages(Portal(ann_["token"], ""))) {
    // The address is searched for anywhere in the command because its field differs: second in
    // "openweb~", third in "build~2.5~". All that follows the base address is taken as the path,
    // so the address must be the last field.
    const std::size_t address = message.find(server_.BaseUrl());
    // Commands without an address of this server, such as "quit~", have nothing to fetch.
    if (address == std::string::npos) continue;
    const std::string path = message.substr(address + server_.BaseUrl().size());
    const auto reply = client_->Get(path.c_str());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << message;
  }
}

TEST_F(PortalTest, AfterAMatchShowsTheScoreRecordedForIt) {
  PostJson("/playAPI/v1/updateScore", {{"token", ann_["token"]},
                                       {"score", "1234"},
                                       {"uid", ann_["uid"]},
                                       {"match_id", "42"},
                                       {"end", "1"},
                                       {"tour_id", "7"}});
  const std::string page = Portal(ann_["token"], "42");
  EXPECT_TRUE(Contains(page, R"(<section id="finished" data-match="42">)"));
  EXPECT_TRUE(Contains(page, "Evening round"));
  EXPECT_TRUE(Contains(page, R"(<strong id="finished-score">1234</strong>)"));
}

TEST_F(PortalTest, AfterAMatchWithoutAnAcceptedScoreSaysSo) {
  const auto bob = Login("bob@example.com");
  // Bob's token with Ann's uid is refused, so Ann still has no score for match 42 when her page is
  // fetched.
  PostJson("/playAPI/v1/updateScore", {{"token", bob["token"]},
                                       {"score", "99"},
                                       {"uid", ann_["uid"]},
                                       {"match_id", "42"},
                                       {"end", "1"},
                                       {"tour_id", "7"}});
  const std::string page = Portal(ann_["token"], "42");
  EXPECT_TRUE(Contains(page, "No score recorded yet."));
  // The element for the number must be absent altogether, not merely empty.
  EXPECT_FALSE(Contains(page, "finished-score"));
}

TEST_F(PortalTest, WithAnUnknownTokenNobodyIsSignedIn) {
  const std::string page = Portal("not-a-token", "");
  EXPECT_TRUE(Contains(page, "Not signed in"));
  EXPECT_FALSE(Contains(page, "Ann Lee"));
}

TEST_F(PortalTest, EscapesAHostileNameAndHostileQueryValues) {
  // Holds all five characters that the page has to escape: both angle brackets, both kinds of
  // quote and the ampersand.
  const std::string hostile = R"(<script>alert("x")</script> & 'co')";
  const auto mallory = Login("mallory@example.com", hostile);
  const std::string page = GetText(
      "/v2/index.php?token=" + mallory["token"].get<std::string>() +
      "&match=%3Cimg%20src%3Dx%3E&version=%22%3E%3Cb%3E&url=https://a.example/%22%3E%3Cscript%3E");
  EXPECT_TRUE(
      Contains(page, "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &#39;co&#39;"));
  // One check per input: the name, then match, version and url must not appear in raw form.
  EXPECT_FALSE(Contains(page, "<script>alert"));
  EXPECT_FALSE(Contains(page, "<img src=x>"));
  EXPECT_FALSE(Contains(page, "\"><b>"));
  EXPECT_FALSE(Contains(page, "\"><script>"));
  EXPECT_TRUE(Contains(page, R"(data-match="&lt;img src=x&gt;")"));
}

TEST_F(PortalTest, ADeepLinkedAddressBecomesAnOpenControl) {
  // The url arrives percent-encoded and must be decoded once before it goes into the command. The
  // token is empty, so the control does not depend on a signed-in player.
  const std::string page =
      GetText("/v2/index.php?token=&match=&version=3.0&url=https%3A%2F%2Fa.example%2Fpromo");
  const auto messages = BridgeMessages(page);
  EXPECT_NE(std::find(messages.begin(), messages.end(), "openweb~https://a.example/promo"),
            messages.end());

  const auto split = BridgeMessages(
      GetText("/v2/index.php?token=&match=&version=3.0&url=https%3A%2F%2Fa.example%2F~x"));
  for (const auto& message : split) EXPECT_FALSE(message.starts_with("openweb~https://a.example"));
}

TEST_F(PortalTest, RecordsTheQueryInWireOrder) {
  Portal(ann_["token"], "42");
  const auto records = Recorded("/v2/index.php");
  ASSERT_EQ(records.size(), 1u);
  const Form fields = FieldsOf(records[0]);
  // Guards the indexing below and shows that no field was added to the three that were sent.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].first, "token");
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"match", "42"}));
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"version", "3.0"}));
  EXPECT_EQ(records[0]["outcome"], "served to " + ann_["uid"].get<std::string>());
}

struct PublicPage {
  const char* path;
  // Only the start of the heading element, without its closing tag, so text may follow it on the
  // page.
  const char* heading;
};

// WithParamInterface is mixed in rather than TestWithParam used, since ServerTest already brings
// in testing::Test and a second copy of that base would be ambiguous.
class PublicPageTest : public ServerTest, public ::testing::WithParamInterface<PublicPage> {};

TEST_P(PublicPageTest, IsServedAsHtml) {
  const auto reply = client_->Get(GetParam().path);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_TRUE(Contains(reply->body, GetParam().heading));
}

INSTANTIATE_TEST_SUITE_P(Pages, PublicPageTest,
                         ::testing::Values(PublicPage{"/", "<h1>Skill games"},
                                           PublicPage{"/privacy-policy.html", "<h1>Privacy policy"},
                                           PublicPage{"/terms-of-use.html", "<h1>Terms of use"},
                                           PublicPage{"/download.html", "<h1>Download Tolvane"}));

TEST_F(ServerTest, UnknownPathsAndTemplatesAreNotFound) {
  // The portal template and the folder names must not be reachable as addresses, neither directly
  // nor by climbing up with "..".
  for (const char* path : {"/nothing.html", "/templates/portal.html", "/public/index.html",
                           "/../www/templates/portal.html"}) {
    const auto reply = client_->Get(path);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404) << path;
  }
}

}  // namespace
