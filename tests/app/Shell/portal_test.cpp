// Opening the portal: the page it asks for, what it lets go of, the services it sets up, and
// the page's load errors, push tokens and friends upload.
#include "app/Shell/PortalUrl.h"
#include "app/Shell/SampleWebView.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;

class PortalTest : public ShellTest {
 protected:
  PortalTest() { SignIn(); }
  // Looks the component up at every call and dereferences the result unchecked, so the portal
  // scene has to be loaded before it is used.
  Shell::SampleWebView& Portal() { return *engine::FindObjectOfType<Shell::SampleWebView>(); }
};

TEST_F(PortalTest, PageCarriesTheFinishedMatchWhileTheStoreLetsGoOfIt) {
  Prefs::SetString(Shell::Keys::kMatchId, "42");
  Prefs::SetString(Shell::Keys::kTourId, "7");
  auto view = OpenPortal();
  // The match id must be read into the address before the store is emptied. Here the token's space
  // is written "%20", unlike the "+" of the score form, and the tour id is not part of the
  // address.
  EXPECT_EQ(view->History().front(),
            server.BaseUrl() + "/v2/index.php?token=tok%20en%261&match=42&version=3.0");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kMatchId), "");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kTourId), "");
  // The stored version and the "version=3.0" in the address are separate values; changing one does
  // not change the other.
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kCtVersion), "2.5");
  EXPECT_FALSE(engine::Screen::FullScreen());
}

TEST_F(PortalTest, OpeningSetsUpTheThemeAndTheServicesInOrder) {
  Services().Headless().android.SetSdkLevel(30);
  // Drops the calls made during start-up and sign-in, so the exact lists below describe the
  // opening of the portal alone.
  Journal().Clear();
  OpenPortal();
  // ElementsAre checks the whole list and its order. The SDK level is asked before the status bar
  // is coloured because that step depends on it, as the test with level 21 shows.
  EXPECT_THAT(
      Journal().Of("Android"),
      ElementsAre("ClearWindowFlags(0x00000400)", "AddWindowFlags(0x00000800)",
                  "AddWindowFlags(0x80000000)", "SdkLevel()", "SetStatusBarColor(0xFF000000)",
                  "SetTaskDescription(Tolvane, com.tolvane.hub, 0xFF000000)"));
  EXPECT_THAT(Journal().Of("Attribution"), ElementsAre("Start(key, )"));
  EXPECT_THAT(Journal().Of("Analytics"), ElementsAre("LogEvent(login)", "LogEvent(location)"));
  // The SDK is already running by now, so opening the portal just activates it. When it could not
  // start, the portal calls Init() again, as the next test shows.
  EXPECT_THAT(Journal().Of("Facebook"), testing::Not(Contains("Init()")));
  EXPECT_THAT(Journal().Of("Facebook"), Contains("ActivateApp()"));
}

TEST_F(PortalTest, AFacebookSdkThatCannotStartIsLoggedAndThePortalGoesOn) {
  RestartEngine();
  // Set between the restart and the start of the app, so the SDK fails from its first attempt and
  // is still not running when the portal opens.
  Services().Headless().facebook.SetInitSucceeds(false);
  StartApp();
  SignIn();
  Journal().Clear();
  OpenPortal();
  Frames(2);
  // A single Init() and nothing after it: a failed start is not followed by ActivateApp().
  EXPECT_THAT(Journal().Of("Facebook"), ElementsAre("Init()"));
  EXPECT_TRUE(engine::Log::Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(ActiveScene(), "Portal");
}

TEST_F(PortalTest, OldAndroidKeepsItsStatusBarColour) {
  Services().Headless().android.SetSdkLevel(21);
  OpenPortal();
  EXPECT_THAT(Journal().Of("Android"), testing::Not(Contains("SetStatusBarColor(0xFF000000)")));
}

TEST_F(PortalTest, FacebookCoveringTheAppFreezesTheGame) {
  OpenPortal();
  Services().Headless().facebook.ChangeVisibility(false);
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Services().Headless().facebook.ChangeVisibility(true);
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PortalTest, TheUserAgentReplyOnlyChangesTheStatus) {
  auto view = OpenPortal();
  // The reply arrives some frames after the portal opens, so the test steps until the status shows
  // its prefix and then compares the whole text.
  ASSERT_TRUE(StepUntil([&] { return Portal().status->GetText().starts_with("ua="); }));
  EXPECT_EQ(Portal().status->GetText(), std::string("ua=") + services::HeadlessWebView::kUserAgent);
  EXPECT_EQ(ActiveScene(), "Portal");
}

TEST_F(PortalTest, ALoadErrorReloadsThePortalOnTopWithAToast) {
  auto view = OpenPortal();
  const std::size_t views = Services().Headless().webViews.CreatedCount();
  Portal().CallOnError("Could not connect");
  // No frame is run between the error and this check: a first error reloads without delay, inside
  // the call itself.
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views + 1);
  // The status shows the error as reported, while the toast below shows a fixed text whatever the
  // error was.
  EXPECT_EQ(Portal().status->GetText(), "Could not connect");
  engine::GameObject* toast = engine::GameObject::Find("Message(Clone)");
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetComponentInChildren<engine::Text>()->GetText(),
            "Something went wrong!........");
  // The toast lasts 120 frames at 60 a second; five more leave room for its removal.
  Frames(125);  // two seconds
  EXPECT_FALSE(engine::GameObject::Find("Message(Clone)"));
}

TEST_F(PortalTest, PushTokensAreKeptAndUploadedOnRequest) {
  // A single space stands for a token not yet delivered. It is uploaded just as it is, which the
  // first recorded request confirms.
  Prefs::SetString(Shell::Keys::kFcmToken, " ");
  auto view = OpenPortal();
  Post(*view, "upfcm~");
  // Recorded before the second is sent: two uploads in flight may reach the server either way.
  ASSERT_TRUE(StepUntil([&] { return Requests("/authAPI/v1/updateFCM").size() == 1; }));
  Services().Headless().push.DeliverToken("device-token");
  Frames(2);
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kFcmToken), "device-token");
  Services().Headless().push.DeliverMessage({});
  Frames(2);
  EXPECT_THAT(Journal().Of("Push"),
              ElementsAre("Subscribe(/topics/all)", "Subscribe(/topics/all)"));
  Post(*view, "upfcm~");
  ASSERT_TRUE(StepUntil([&] { return Requests("/authAPI/v1/updateFCM").size() == 2; }));
  const auto requests = Requests("/authAPI/v1/updateFCM");
  EXPECT_EQ(requests[0]["fields"][0]["value"], " ");
  EXPECT_EQ(requests[1]["fields"][0]["value"], "device-token");
  EXPECT_EQ(requests[1]["fields"][1]["value"], "1001");
}

TEST_F(PortalTest, FriendsAreUploadedOnlyWhenThereAreSome) {
  struct Case {
    const char* reply;
    std::size_t uploads;
  } cases[] = {
      {R"({"id":"fb9","friends":{"data":[{"name":"A","id":"f1"},{"name":"B","id":"f2"}]}})", 1},
      {R"({"id":"fb9","friends":{"data":[]}})", 1},
      {"not json", 1},
  };
  auto view = OpenPortal();
  // The uploads are counted over the whole test, so the expected number stays at 1: the empty list
  // and the unreadable reply must add nothing to the upload of the first case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Services().Headless().facebook.SetGraphReply("/me?fields=id,friends", c.reply);
    Post(*view, "facebookfriends~");
    // In the last two cases the count is already right, so the wait below ends at once. These
    // frames are what give an unwanted upload time to appear.
    Frames(3);
    EXPECT_TRUE(
        StepUntil([&] { return Requests("/authAPI/v1/updateFriends").size() == c.uploads; }));
  }
  const auto fields = Requests("/authAPI/v1/updateFriends")[0]["fields"];
  EXPECT_EQ(fields[0]["value"], "1001");
  EXPECT_EQ(fields[1]["value"], "fb9");
  // The friends' ids alone are sent, joined by a comma; their names are dropped.
  EXPECT_EQ(fields[2]["value"], "f1,f2");
  EXPECT_THAT(Journal().Of("Facebook"),
              Contains("LogInWithReadPermissions(public_profile, email, user_friends)"));
}
