// The portal's bridge: which messages are commands, what each command does, and that a
// command with too few fields does nothing.
#include "app/Shell/BridgeMessage.h"
#include "app/Shell/PortalCommands.h"
#include "app/Shell/PortalUrl.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Lists the calls as service, dot and description in the order they were made, so a comparison
// also checks order. Calls of the "WebViews" service are left out, and tests that care about new
// views count them separately.
std::vector<std::string> CallsBesidesWebViews(const services::ServiceJournal& journal) {
  std::vector<std::string> calls;
  for (const auto& call : journal.Calls()) {
    if (call.service != "WebViews") calls.push_back(call.service + "." + call.Describe());
  }
  return calls;
}

}  // namespace

TEST(BridgeMessageTest, SplitsAtEverySeparatorKeepingEmptyFields) {
  // A text is a command as soon as it holds one separator, even with nothing after it. "logout~"
  // therefore has two fields, the second empty, while "logout" has one and is plain text. The
  // empty text still has one empty field.
  struct Case {
    const char* text;
    bool command;
    std::vector<std::string> fields;
  } cases[] = {
      {"", false, {""}},
      {"logout", false, {"logout"}},
      {"logout~", true, {"logout", ""}},
      {"loadgame~~~knife", true, {"loadgame", "", "", "knife"}},
      {"a~b~c~d~e~f~g", true, {"a", "b", "c", "d", "e", "f", "g"}},
      {"ua=Mozilla/5.0", false, {"ua=Mozilla/5.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Shell::BridgeMessage message(c.text, '~');
    EXPECT_EQ(message.IsCommand(), c.command);
    EXPECT_EQ(message.Fields(), c.fields);
    // Reading past the last field gives an empty string, so a handler can ask for a field the
    // message does not have.
    EXPECT_EQ(message.Field(99), "");
  }
}

TEST(PortalCommandsTest, TableHoldsEveryCommandWithTheFieldsItReads) {
  std::vector<std::pair<std::string, std::size_t>> shapes;
  for (const auto& command : Shell::PortalCommands::Table()) {
    shapes.emplace_back(command.name, command.fields);
  }
  // The number counts the name itself, so "loadgame" with 4 reads three values after it. The order
  // of the table is compared too, and a new command must be added here at the same place.
  const std::vector<std::pair<std::string, std::size_t>> expected = {{"loadgame", 4},
                                                                     {"logout", 1},
                                                                     {"quit", 1},
                                                                     {"openweb", 2},
                                                                     {"build", 3},
                                                                     {"deep", 1},
                                                                     {"upfcm", 1},
                                                                     {"facebookfriends", 1},
                                                                     {"analytics", 3},
                                                                     {"revenue", 4},
                                                                     {"CTEvent1", 2},
                                                                     {"CTEvent2", 4},
                                                                     {"CTEvent3", 6},
                                                                     {"CTPush", 3},
                                                                     {"share", 2},
                                                                     {"wasend", 2},
                                                                     {"imgshare", 3},
                                                                     {"facebookshare", 2},
                                                                     {"facebookgamerequest", 1}};
  EXPECT_EQ(shapes, expected);
}

class PortalBridgeTest : public ShellTest {
 protected:
  // The keys are stored before the portal opens so that it starts with a session. The journal is
  // emptied last, which leaves only the calls a test's own messages cause.
  PortalBridgeTest() {
    SignIn();
    view = OpenPortal();
    Frames(2);
    Journal().Clear();
  }
  std::shared_ptr<services::HeadlessWebView> view;
};

TEST_F(PortalBridgeTest, ACommandShortOfFieldsOnlyUpdatesTheStatus) {
  for (const auto& command : Shell::PortalCommands::Table()) {
    // A command that needs only its name cannot be sent short of a field.
    if (command.fields < 2) continue;
    std::string message(command.name);
    // Starting at 2 leaves the message one field short. "loadgame" needs 4 and becomes
    // "loadgame~x~x" with 3, and a command needing 2 is sent as its bare name, without a
    // separator.
    for (std::size_t i = 2; i < command.fields; ++i) message += "~x";
    SCOPED_TRACE(message);
    // Counted here because the journal list below leaves out the service that creates views.
    const std::size_t views = Services().Headless().webViews.CreatedCount();
    Post(*view, message);
    EXPECT_THAT(CallsBesidesWebViews(Journal()), ElementsAre());
    EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views);
    EXPECT_EQ(ActiveScene(), "Portal");
  }
  // None of the stored values may appear either, so the field count has to be checked before a
  // handler writes anything.
  for (const auto key :
       {Shell::Keys::kScean, Shell::Keys::kTextShare, Shell::Keys::kWaShare,
        Shell::Keys::kShareString, Shell::Keys::kFacebookText, Shell::Keys::kAnalyticsTemp1}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
}

TEST_F(PortalBridgeTest, EachCommandReachesItsService) {
  // The WhatsApp share asks whether the app is installed and goes on only if it is.
  Services().Headless().share.InstallApp("com.whatsapp");
  // Calls expected for each message, in order. An analytics event goes to three services, each
  // with its own layout of the same two values. An empty field is passed on as it is, so
  // "CTEvent2~Won~~5" records a property with an empty name. Build 2.5 opens nothing, while 2.4
  // sends the given address to the system browser. The last rows show that names match by case and
  // that text without a separator is ignored.
  struct Case {
    const char* message;
    std::vector<std::string> calls;
  } cases[] = {
      {"analytics~level_up~3",
       {"Attribution.SendEvent(level_up, level_up=3)",
        "Facebook.LogAppEvent(level_up, 1, game1=level_up, game2=3)",
        "Analytics.LogEvent(level_up, 3=1)"}},
      {"revenue~USD~1.99~2",
       {"Attribution.SendEvent(af_purchase, af_currency=USD, af_revenue=1.99, af_quantity=2)"}},
      {"CTEvent1~Opened", {"Engagement.RecordEvent(Opened)"}},
      {"CTEvent2~Won~~5", {"Engagement.RecordEvent(Won, =5)"}},
      {"CTEvent3~Won~game~knife~score~9", {"Engagement.RecordEvent(Won, game=knife, score=9)"}},
      {"CTPush~Level~4", {"Engagement.ProfilePush(Level=4)"}},
      {"facebookshare~https://tolvane.example/m/1",
       {"Facebook.ShareLink(https://tolvane.example/m/1, , )"}},
      {"facebookgamerequest~",
       {"Facebook.AppRequest(hey paly this game , this is the title of the game , )"}},
      {"build~2.5~https://tolvane.example/download", {}},
      {"build~2.4~https://tolvane.example/download",
       {"SystemBrowser.OpenUrl(https://tolvane.example/download)"}},
      {"share~Join me", {"NativeShare.Share(subject=Tolvane, text=Join me, files=[], target=)"}},
      {"wasend~Join me on WhatsApp",
       {"NativeShare.TargetExists(com.whatsapp)",
        "NativeShare.Share(subject=Tolvane, text=Join me on WhatsApp, files=[], "
        "target=com.whatsapp)"}},
      {"deep~", {}},
      {"Analytics~x~y", {}},
      {"ua=Mozilla", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The lists are compared whole, so calls from the previous message must be gone.
    Journal().Clear();
    Post(*view, c.message);
    EXPECT_EQ(CallsBesidesWebViews(Journal()), c.calls);
    EXPECT_EQ(ActiveScene(), "Portal");
  }
  // Later messages leave these values in place. "Analytics~x~y" also had enough fields but, with
  // its capital letter, did not replace the stored event name.
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kAnalyticsTemp1), "level_up");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kWaShare), "Join me on WhatsApp");
}

TEST_F(PortalBridgeTest, WhatsAppShareWithoutWhatsAppDoesNothing) {
  // No app was installed in this test, so the question is asked and the share is never made.
  Post(*view, "wasend~hello");
  EXPECT_THAT(CallsBesidesWebViews(Journal()),
              ElementsAre("NativeShare.TargetExists(com.whatsapp)"));
}

TEST_F(PortalBridgeTest, LoadGameStoresTheMatchSavesAndOpensTheGameLoader) {
  // The two empty fields count, which puts "knife" in the fourth place where the game key is read.
  Post(*view, "loadgame~~~knife");
  // "1" is the name of the game loader scene.
  EXPECT_EQ(ActiveScene(), "1");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kMatchId), "");
  // An empty match id reads the same as a missing one, so the key itself is checked to show that
  // it was stored.
  EXPECT_TRUE(Prefs::HasKey(Shell::Keys::kMatchId));
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kScean), "knife");
}

TEST_F(PortalBridgeTest, BareLogoutIsNotACommandButLogoutWithASeparatorSignsOut) {
  // Without a separator this is plain text, and the session stays.
  Post(*view, "logout");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kUid), "1001");
  Post(*view, "logout~");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kUid), "");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kToken), "");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kCtVersion), "");
  // The sign-in method is reset to a single space, unlike the other keys, so code testing it for
  // empty would not see a signed-out player.
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kLoginWith), " ");
  EXPECT_THAT(Journal().Of("Engagement"), Contains("RecordEvent(Logout)"));
  EXPECT_THAT(Journal().Of("Facebook"), Contains("LogOut()"));
  // Signing out also asks the app to quit.
  EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(PortalBridgeTest, OpenWebAddsAViewOnTopAndRefusesPathsOutsideTheApp) {
  // The portal's own page is the first view, so the ones opened here are numbered 2 and 3.
  const std::size_t views = Services().Headless().webViews.CreatedCount();
  Post(*view, "openweb~" + server.BaseUrl() + "/terms-of-use.html");
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views + 1);
  EXPECT_THAT(Journal().Of("WebView#2"),
              Contains("LoadUrl(" + server.BaseUrl() + "/terms-of-use.html)"));
  // A path that climbs out of the app's folder is not loaded. The refusal shows as a log line and
  // as the lack of any load on the third view.
  Post(*view, "openweb~../../outside.html");
  EXPECT_THAT(Journal().Of("WebView#3"), testing::Not(Contains(testing::StartsWith("LoadUrl"))));
  EXPECT_TRUE(engine::Log::Contains("Refusing to open \"../../outside.html\""));
}

TEST_F(PortalBridgeTest, HoldingBackWalksTheHistoryOnePagePerFrame) {
  view->LoadUrl(server.BaseUrl() + "/privacy-policy.html");
  // Each page must be in the history and finished before the next load, so that there are exactly
  // three pages to walk back through.
  ASSERT_TRUE(StepUntil([&] { return view->History().size() == 2 && !view->IsLoading(); }));
  view->LoadUrl(server.BaseUrl() + "/terms-of-use.html");
  ASSERT_TRUE(StepUntil([&] { return view->History().size() == 3 && !view->IsLoading(); }));
  Journal().Clear();
  // The key is pressed once and not released, so every following frame sees it held.
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_THAT(Journal().Of("WebView#1"), Contains("GoBack()"));
  EXPECT_EQ(view->History().size(), 2u);
  Frames(1);
  EXPECT_EQ(view->History().size(), 1u);
  // With one page left there is nothing to go back to, and further frames of the held key leave it
  // in place.
  Frames(3);
  EXPECT_EQ(view->History().size(), 1u);
}

TEST(PortalUrlTest, ValuesArePercentEncodedAndAllThreeKeysAlwaysPresent) {
  // Empty values keep their keys, so the page can rely on finding all three.
  EXPECT_EQ(Shell::PortalUrl::Build("http://h", "", ""),
            "http://h/v2/index.php?token=&match=&version=3.0");
  // A slash at the end of the base is not doubled. The "&" and "=" inside the token are encoded,
  // or the token would add a second "match" to the query.
  EXPECT_EQ(Shell::PortalUrl::Build("http://h/", "a b&match=9", "42"),
            "http://h/v2/index.php?token=a%20b%26match%3D9&match=42&version=3.0");
  // The page is appended as one encoded value, which keeps its own "?q=1" from being read as part
  // of the portal's query.
  EXPECT_EQ(Shell::PortalUrl::WithPage("http://h/v2/index.php?token=&match=&version=3.0",
                                       "https://x.y/p?q=1"),
            "http://h/v2/index.php?token=&match=&version=3.0&url=https%3A%2F%2Fx.y%2Fp%3Fq%3D1");
}
