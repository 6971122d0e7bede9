/*
 * Calls each service through the registry and compares the text its headless backend leaves in the
 * shared journal. Incoming events go the other way: a test hands them to a headless backend, steps
 * a frame and looks at what the handlers saw. The expected strings fix the journal's format,
 * including how empty, missing and secret arguments are written. Each test has a fresh engine and
 * registry, so its journal starts empty.
 */
#include <gmock/gmock.h>

#include "tests/services/ServicesTest.h"

using namespace services;
using testing::ElementsAre;

TEST_F(ServicesTest, OneJournalKeepsTheCallsOfEveryServiceInCallOrder) {
  Registry().Get<Attribution>().Start("abcdefghijklmnopqrstuv", "");
  Registry().Get<Analytics>().LogEvent(Analytics::kEventLogin);
  Registry().Get<FacebookSdk>().ActivateApp();
  Registry().Get<Analytics>().LogEvent(Analytics::kParameterLocation);
  std::vector<std::string> order;
  // Calls() returns the calls of all services mixed together, where JournalOf filters by one. The
  // second Analytics call comes last here, which a journal grouped by service would not give.
  for (const auto& call : Registry().Journal().Calls())
    order.push_back(call.service + "." + call.call);
  EXPECT_THAT(order, ElementsAre("Attribution.Start", "Analytics.LogEvent", "Facebook.ActivateApp",
                                 "Analytics.LogEvent"));
}

TEST_F(ServicesTest, SecretsStayOutOfTheJournal) {
  Registry().Get<Attribution>().Start("abcdefghijklmnopqrstuv", "");
  Registry().Get<Engagement>().Initialize("ACC-1", "secret-token");
  // The words "key" and "token" are written in place of the secret values. Arguments that are not
  // secret stay: the empty second argument leaves its gap and ACC-1 is readable.
  EXPECT_THAT(JournalOf("Attribution"), ElementsAre("Start(key, )"));
  EXPECT_THAT(JournalOf("Engagement"), ElementsAre("Initialize(ACC-1, token)"));
}

TEST_F(ServicesTest, AnalyticsAndAttributionEventsKeepNamesParametersAndValues) {
  auto& analytics = Registry().Get<Analytics>();
  // Whole numbers are written without a fraction, so 1.0 becomes "home=1" while 2.5 stays
  // "value=2.5".
  analytics.LogEvent("portal_visit", "home", 1.0);
  analytics.LogEvent("score", "value", 2.5);
  auto& attribution = Registry().Get<Attribution>();
  // Parameters must keep the order given here; sorted by name, af_quantity would come before
  // af_revenue.
  attribution.SendEvent("af_purchase",
                        {{"af_currency", "INR"}, {"af_revenue", "10"}, {"af_quantity", "1"}});
  attribution.SendEvent("Wobrin Resign", {{"Wobrin Resign", "Wobrin Resign"}});
  EXPECT_THAT(JournalOf("Analytics"),
              ElementsAre("LogEvent(portal_visit, home=1)", "LogEvent(score, value=2.5)"));
  EXPECT_THAT(JournalOf("Attribution"),
              ElementsAre("SendEvent(af_purchase, af_currency=INR, af_revenue=10, af_quantity=1)",
                          "SendEvent(Wobrin Resign, Wobrin Resign=Wobrin Resign)"));
}

TEST_F(ServicesTest, FacebookSharesRequestsAndAppEventsAreJournaled) {
  auto& facebook = Registry().Get<FacebookSdk>();
  // Empty arguments keep their place between the commas, so the journal still shows how many were
  // passed.
  facebook.ShareLink("http://127.0.0.1/", "", "");
  facebook.AppRequest("hey paly this game ", "this is the title of the game ", "");
  facebook.LogAppEvent("portal_visit", 1.0f, {{"game1", "portal_visit"}, {"game2", "home"}});
  // A missing value is written as "-", which keeps it apart from a value of 0. An empty parameter
  // list adds nothing after it.
  facebook.LogAppEvent("Gmail Login", std::nullopt, {});
  facebook.LogOut();
  EXPECT_THAT(JournalOf("Facebook"),
              ElementsAre("ShareLink(http://127.0.0.1/, , )",
                          "AppRequest(hey paly this game , this is the title of the game , )",
                          "LogAppEvent(portal_visit, 1, game1=portal_visit, game2=home)",
                          "LogAppEvent(Gmail Login, -)", "LogOut()"));
}

TEST_F(ServicesTest, EngagementSetUpEventsAndProfileCallsAreJournaled) {
  auto& engagement = Registry().Get<Engagement>();
  engagement.EnableEditorConnection();
  engagement.SetDebugLevel(3);
  engagement.EnablePersonalization();
  // The final true is written as the word "badge".
  engagement.CreateNotificationChannel(
      {"TolvaneGames", "Tolvane Games", "All Tolvane Users", 5, true});
  engagement.RegisterVariable("listdouble", EngagementVariableKind::ListOfDoubles);
  engagement.RecordEvent("Logout");
  // A parameter with an empty name is kept and not dropped, which gives "=wave".
  engagement.RecordEvent("Game Viewed", {{"", "wave"}});
  engagement.OnUserLogin({{"Email", "a@b.c"}, {"name", "Ann"}});
  engagement.ProfilePush({{"Identity", "u1"}});
  // An empty list still shows as "[]", so setting no values differs from leaving the argument out.
  engagement.ProfileSetMultiValues("multiAndroid", {});
  engagement.ProfileAddMultiValues("multiAndroid", {"a", "b"});
  engagement.SetOptOut(false);
  engagement.EnableDeviceNetworkInfoReporting(true);
  EXPECT_THAT(
      JournalOf("Engagement"),
      ElementsAre("EnableEditorConnection()", "SetDebugLevel(3)", "EnablePersonalization()",
                  "CreateNotificationChannel(TolvaneGames, Tolvane Games, All Tolvane Users, 5, "
                  "badge)",
                  "RegisterVariable(listdouble, list of doubles)", "RecordEvent(Logout)",
                  "RecordEvent(Game Viewed, =wave)", "OnUserLogin(Email=a@b.c, name=Ann)",
                  "ProfilePush(Identity=u1)", "ProfileSetMultiValues(multiAndroid, [])",
                  "ProfileAddMultiValues(multiAndroid, [a,b])", "SetOptOut(off)",
                  "EnableDeviceNetworkInfoReporting(on)"));
}

TEST_F(ServicesTest, NativeShareFindsOnlyInstalledTargets) {
  auto& share = Registry().Get<NativeShare>();
  EXPECT_FALSE(share.TargetExists("com.whatsapp"));
  // Puts the app on the pretend device through the backend, which leaves no journal entry. The two
  // lookups around it are both recorded, although their answers differ.
  Headless().share.InstallApp("com.whatsapp");
  EXPECT_TRUE(share.TargetExists("com.whatsapp"));
  share.Share({"Tolvane", "hello", {"/data/share.png"}, "com.whatsapp"});
  EXPECT_THAT(JournalOf("NativeShare"),
              ElementsAre("TargetExists(com.whatsapp)", "TargetExists(com.whatsapp)",
                          "Share(subject=Tolvane, text=hello, files=[/data/share.png], "
                          "target=com.whatsapp)"));
}

TEST_F(ServicesTest, AndroidBridgeKeepsTheWindowFlagsAndJournalsIntentsAndTheme) {
  auto& android = Registry().Get<AndroidBridge>();
  // Flags are cleared and added one at a time, and the backend keeps the resulting set: 0x00000800
  // and 0x80000000 together make 0x80000800, without the cleared 0x00000400. The journal lists the
  // single calls instead.
  android.ClearWindowFlags(WindowFlags::kFullscreen);
  android.AddWindowFlags(WindowFlags::kForceNotFullscreen);
  android.AddWindowFlags(WindowFlags::kDrawsSystemBarBackgrounds);
  // Setting the level is a test hook and is not journaled, but the app's reading of it is.
  Headless().android.SetSdkLevel(21);
  EXPECT_EQ(android.SdkLevel(), 21);
  android.SetStatusBarColor(0xFF000000);
  android.SetTaskDescription("Tolvane", "com.tolvane.hub", 0xFF000000);
  // The same intent is started directly and through a chooser, whose entry puts the title first.
  // The line break in the text goes into the journal unescaped.
  AndroidIntent intent{
      AndroidIntent::kActionSend, {{AndroidIntent::kExtraText, "hi\nlink"}}, "text/plain"};
  android.StartActivity(intent);
  android.StartChooser(intent, "Share your high score");
  android.RequestPermission("android.permission.CAMERA");
  EXPECT_EQ(Headless().android.WindowFlagsSet(),
            WindowFlags::kForceNotFullscreen | WindowFlags::kDrawsSystemBarBackgrounds);
  EXPECT_THAT(
      JournalOf("Android"),
      ElementsAre("ClearWindowFlags(0x00000400)", "AddWindowFlags(0x00000800)",
                  "AddWindowFlags(0x80000000)", "SdkLevel()", "SetStatusBarColor(0xFF000000)",
                  "SetTaskDescription(Tolvane, com.tolvane.hub, 0xFF000000)",
                  "StartActivity(android.intent.action.SEND, type=text/plain, "
                  "android.intent.extra.TEXT=hi\nlink)",
                  "StartChooser(Share your high score, android.intent.action.SEND, "
                  "type=text/plain, android.intent.extra.TEXT=hi\nlink)",
                  "RequestPermission(android.permission.CAMERA)"));
}

TEST_F(ServicesTest, PushTokensMessagesAndLinksArriveOnTheNextFrameExactlyAsGiven) {
  auto& push = Registry().Get<PushClient>();
  std::vector<std::string> seen;
  // Add returns the handle that Remove needs later. The handler calls back into the push service,
  // so calls made during delivery have to work and be journaled too.
  auto token = push.TokenReceived().Add([&](const std::string& t) {
    seen.push_back("token " + t);
    push.Subscribe("/topics/all");
  });
  push.MessageReceived().Add([&](const PushMessage& m) { seen.push_back("message " + m.from); });
  Registry().Get<DynamicLinks>().LinkReceived().Add(
      [&](const std::string& link) { seen.push_back("link " + link); });
  Headless().push.DeliverToken("fcm-1");
  // The "%20" inside the link must reach the handler undecoded.
  Headless().links.DeliverLink("https://tolvane.page.link/?ref=u%202=x");
  Headless().push.DeliverMessage({"server", {}});
  // Delivery only queues an event; the handlers run during the next frame, in the order of
  // delivery even across services.
  EXPECT_TRUE(seen.empty());
  Frames(1);
  // Removed before the second token is handed in, so "fcm-2" reaches nobody and the journal holds
  // one Subscribe, not two.
  push.TokenReceived().Remove(token);
  Headless().push.DeliverToken("fcm-2");
  Frames(1);
  EXPECT_THAT(seen, ElementsAre("token fcm-1", "link https://tolvane.page.link/?ref=u%202=x",
                                "message server"));
  EXPECT_THAT(JournalOf("Push"), ElementsAre("Subscribe(/topics/all)"));
}

TEST_F(ServicesTest, ABackendSwappedInServesTheAppAndEachEngineStartsAfresh) {
  struct CountingBrowser : SystemBrowser {
    int opened = 0;
    void OpenUrl(const std::string&) override { ++opened; }
  };
  auto browser = std::make_unique<CountingBrowser>();
  // The plain pointer is taken before ownership moves into the registry, and is good only as long
  // as the registry keeps this backend.
  auto* counting = browser.get();
  Registry().Use<SystemBrowser>(std::move(browser));
  Registry().Get<SystemBrowser>().OpenUrl("http://127.0.0.1/download.html");
  EXPECT_EQ(counting->opened, 1);
  // Journaling is done by the headless backend, so a replacement that writes nothing leaves the
  // journal empty.
  EXPECT_TRUE(JournalOf("SystemBrowser").empty());

  // The new engine has a new registry with the headless backends back in place, so the same call
  // is journaled again.
  RestartEngine();
  Registry().Get<SystemBrowser>().OpenUrl("http://127.0.0.1/download.html");
  EXPECT_THAT(JournalOf("SystemBrowser"), ElementsAre("OpenUrl(http://127.0.0.1/download.html)"));
}
