// One sign-in at a time: taps while a login is under way, a reply that comes after its attempt
// failed or after its screen went, and the forms of login reply that sign the player in.
#include <chrono>
#include <functional>

#include "app/Shell/SceneNames.h"
#include "app/SignIn/FacebookSC.h"
#include "app/SignIn/LoginResponce.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequests.h"
#include "engine/ui/Button.h"
#include "tests/app/SignIn/SignInTest.h"

using namespace signin_testing;
using testing::Contains;
using testing::Not;

namespace {

// The picture address is left empty because these tests check how attempts start and end, not what
// the login request carries.
const services::GoogleAccount kAccount{"asha@example.com", "Asha Rao", "id-token-1", ""};
const char* kProfile =
    R"({"id":"4711","name":"Asha Rao","email":"asha@example.com",)"
    R"("picture":{"data":{"height":961,"is_silhouette":false,"url":"u","width":961}}})";

// Counts exact matches of the whole call text, arguments included, so a "SignOut()" does not add
// to a count of "SignIn()".
int CountOf(const std::vector<std::string>& calls, std::string_view call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace

// Starts on the sign-in screen with the country list closed, both providers scripted to succeed
// and an empty journal, so a test scripts just what differs.
class SignInAttemptTest : public SignInTest {
 protected:
  SignInAttemptTest() {
    StartApp();
    // EXPECT is used because a gtest ASSERT returns from its function, which a constructor does
    // not allow.
    EXPECT_TRUE(AwaitRowNames(ServerCountries().size()));
    ClickNamed("FlagButton");
    Headless().google.SucceedWith(kAccount);
    Headless().facebook.SetLoginOutcome(services::FacebookLoginOutcome::LoggedIn);
    Headless().facebook.SetGraphReply(SignIn::FacebookSC::kProfileQuery, kProfile);
    // Cleared last, so that calls made while the app started do not enter the tests' counts.
    Journal().Clear();
  }
  // Makes the platform server hold its login answer for this long. Set it before the click: the
  // tests need the time between request and answer to act in.
  void DelayLogin(int milliseconds) {
    PostForm(
        "/dev/faults",
        {{"path", "/authAPI/v1/login"}, {"mode", "delay"}, {"ms", std::to_string(milliseconds)}});
  }
  // True when both buttons exist and are interactable. A missing button gives false, and the short
  // circuit keeps its null pointer from being used, so this is also false once a scene without the
  // buttons has replaced the login screen.
  static bool ButtonsTakeTaps() {
    bool take = true;
    for (const char* name : {"GoogleButton", "FacebookButton"}) {
      engine::GameObject* button = engine::GameObject::Find(name);
      take = take && button && button->GetComponent<engine::Button>()->IsInteractable();
    }
    return take;
  }
  // A missing line counts as not busy. The check is on the hierarchy, so a line under a hidden
  // parent does not count as shown either.
  static bool ShowsBusy() {
    engine::GameObject* line = engine::GameObject::Find("SignInBusy");
    return line && line->ActiveInHierarchy();
  }
  // Until every request in flight has been answered and handled.
  bool AwaitAnswers() {
    // This is also true at once when nothing was sent, so the callers first make sure that an
    // attempt has begun.
    return StepUntil([] { return engine::WebRequests::Current().InFlightCount() == 0; });
  }
};

TEST_F(SignInAttemptTest, TapsWhileALoginIsUnderWaySendNothingMoreAndThePortalLoadsOnce) {
  DelayLogin(400);
  ClickNamed("GoogleButton");
  int taps = 0;
  // Bounds the loop: if the login never ends, the scene check after it fails instead of the test
  // hanging.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ActiveScene() == "Login" && std::chrono::steady_clock::now() < giveUp) {
    // No frame runs between the loop's scene check and these two, so both still look at the login
    // screen.
    ASSERT_FALSE(ButtonsTakeTaps());
    ASSERT_TRUE(ShowsBusy());
    // Neither a tap nor a call past the buttons starts a second attempt.
    engine::FindObjectOfType<SignIn::FacebookSC>()->FacebookLogin();
    // Odd taps go to Facebook and even ones to Google, so both the other provider and the one
    // under way are tried. A click takes two frames, which also moves the pending login along.
    ClickNamed(++taps % 2 ? "FacebookButton" : "GoogleButton");
  }
  // Without several taps during the delay, the counts below would hold without having tested
  // anything.
  EXPECT_GT(taps, 3);
  ASSERT_EQ(ActiveScene(), "Portal");
  ASSERT_TRUE(AwaitAnswers());
  // Gives a wrongly started second attempt time to load the portal again or create another web
  // view.
  Frames(10);
  EXPECT_EQ(ActiveScene(), "Portal");
  EXPECT_EQ(Requests("/authAPI/v1/login").size(), 1u);
  EXPECT_EQ(Headless().webViews.CreatedCount(), 1u);
  EXPECT_EQ(CountOf(Calls("Google"), "SignIn()"), 1);
  EXPECT_THAT(Calls("Facebook"), Not(Contains(testing::StartsWith("LogInWithReadPermissions"))));
  EXPECT_FALSE(Pref(Shell::Keys::kUid).empty());
}

TEST_F(SignInAttemptTest, EachFailedAttemptShowsItsToastAndFreesTheButtonsForTheNext) {
  // The server's refusal matters to the second case alone; the others end before a login request
  // is sent.
  SetFault("/authAPI/v1/login", "incorrect");
  // An empty profile reply makes a Facebook login that succeeds fail at the next step, with that
  // step's own toast.
  Headless().facebook.SetGraphReply(SignIn::FacebookSC::kProfileQuery, "");
  struct Case {
    const char* button;
    std::function<void()> script;
    const char* toast;  // none: the provider's own failure shows nothing
  } cases[] = {
      {"GoogleButton", [] { Headless().google.CancelSignIn(); }, nullptr},
      {"GoogleButton", [] { Headless().google.SucceedWith(kAccount); }, "Something went wrong!"},
      {"FacebookButton",
       [] { Headless().facebook.SetLoginOutcome(services::FacebookLoginOutcome::Cancelled); },
       nullptr},
      {"FacebookButton",
       [] { Headless().facebook.SetLoginOutcome(services::FacebookLoginOutcome::LoggedIn); },
       "Some thing is wrong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + (c.toast ? c.toast : "-"));
    // The script runs just before the click and replaces the outcome left by the previous case.
    c.script();
    ClickNamed(c.button);
    ASSERT_TRUE(StepUntil([] { return ButtonsTakeTaps(); }));
    EXPECT_FALSE(ShowsBusy());
    if (c.toast) {
      EXPECT_EQ(Toasts(c.toast), 1);
    }
    EXPECT_EQ(ActiveScene(), "Login");
    Frames(150);  // the toast goes
  }
  // Of the four attempts, the cancelled Google one, the cancelled Facebook one and the one with an
  // empty profile stop early, which leaves one request.
  EXPECT_EQ(Requests("/authAPI/v1/login").size(), 1u);
}

TEST_F(SignInAttemptTest, AReplyLaterThanItsFailedAttemptIsIgnoredAndTheNextAttemptSignsIn) {
  // The client gives up after 0.2 seconds while the server answers after 0.6, so the reply comes
  // about 0.4 seconds after the attempt has failed.
  engine::WebRequests::Current().SetDefaultTimeout(0.2);
  DelayLogin(600);
  ClickNamed("GoogleButton");
  ASSERT_TRUE(StepUntil([] { return Toasts("Something went wrong!") == 1; }));
  EXPECT_TRUE(ButtonsTakeTaps());
  // The platform records a login once it has answered it.
  ASSERT_TRUE(StepUntil([&] { return Requests("/authAPI/v1/login").size() == 1; }));
  // The server has answered by now; these frames let the late reply arrive and be handled before
  // the checks that it changed nothing.
  Frames(10);
  EXPECT_EQ(ActiveScene(), "Login");
  EXPECT_EQ(Pref(Shell::Keys::kUid), "");
  EXPECT_EQ(Headless().webViews.CreatedCount(), 0u);

  // The next attempt gets a long timeout and a server without the delay. Its request is the second
  // on record, yet the web view is the first, since the late reply created none.
  engine::WebRequests::Current().SetDefaultTimeout(10);
  PostForm("/dev/faults/clear", {});
  ClickNamed("GoogleButton");
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));
  ASSERT_TRUE(AwaitAnswers());
  EXPECT_EQ(Requests("/authAPI/v1/login").size(), 2u);
  EXPECT_EQ(Headless().webViews.CreatedCount(), 1u);
}

TEST_F(SignInAttemptTest, AReplyAfterItsScreenHasGoneSignsNobodyIn) {
  DelayLogin(300);
  for (const char* button : {"GoogleButton", "FacebookButton"}) {
    SCOPED_TRACE(button);
    ClickNamed(button);
    // OnUserLogin is reported once the provider has delivered the player's details, so the attempt
    // has gone past the provider step before its screen is taken away.
    ASSERT_TRUE(StepUntil([] {
      return !Calls("Engagement").empty() && Calls("Engagement").back().starts_with("OnUserLogin");
    }));
    // Keeps the second turn's wait from matching the first turn's OnUserLogin, and limits the
    // ProfilePush check to what follows.
    Journal().Clear();
    // Losing the network replaces the login screen within a frame, while the delayed answer is
    // still outstanding.
    engine::Application::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Frames(1);
    ASSERT_EQ(ActiveScene(), "NoNet");
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(AwaitAnswers());
    Frames(5);
    EXPECT_EQ(ActiveScene(), "NoNet");
    EXPECT_EQ(Pref(Shell::Keys::kUid), "");
    EXPECT_EQ(Pref(Shell::Keys::kToken), "");
    EXPECT_THAT(AllCalls(), Not(Contains(testing::StartsWith("Engagement.ProfilePush"))));
    EXPECT_EQ(Headless().webViews.CreatedCount(), 0u);
    // Back on a fresh sign-in screen for the other provider.
    engine::SceneManager::LoadScene(Shell::Scenes::kLogin);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Login"; }));
    ClickNamed("FlagButton");
    ASSERT_TRUE(ButtonsTakeTaps());
  }
}

// Parse is tried alone on reply texts. The status has no say, whether number, text, null or
// absent; a non-empty token string and a uid that is an integer or non-empty text decide. An
// integer uid comes out as its decimal text: 18446744073709551615, the largest unsigned 64-bit
// value, must not wrap to -1.
TEST(LoginResponceTest, AStringStatusOrANumericUidSignsInAndOtherFormsDoNot) {
  struct Case {
    const char* reply;
    const char* uid;  // none: no sign-in
  } cases[] = {
      {R"({"uid":"17","status":1,"token":"t"})", "17"},
      {R"({"uid":"17","status":"success","token":"t"})", "17"},
      {R"({"uid":17,"status":"1","token":"t"})", "17"},
      {R"({"uid":0,"token":"t"})", "0"},
      {R"({"uid":-3,"token":"t"})", "-3"},
      {R"({"uid":18446744073709551615,"token":"t"})", "18446744073709551615"},
      {R"({"uid":"17","status":null,"token":"t","extra":[1]})", "17"},
      {R"({"uid":"17","token":"t"})", "17"},
      {"incorrect", nullptr},
      {"", nullptr},
      {"not json", nullptr},
      {R"({"uid":"17","status":1,"token":"t")", nullptr},
      {R"(["17","t"])", nullptr},
      {"null", nullptr},
      {R"({"uid":17.5,"token":"t"})", nullptr},
      {R"({"uid":true,"token":"t"})", nullptr},
      {R"({"uid":{"id":17},"token":"t"})", nullptr},
      {R"({"uid":"","token":"t"})", nullptr},
      {R"({"uid":"17","token":""})", nullptr},
      {R"({"uid":"17","token":42})", nullptr},
      {R"({"uid":"17"})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto reply = SignIn::LoginResponce::Parse(c.reply);
    ASSERT_EQ(reply.has_value(), c.uid != nullptr);
    // A rejected reply has no value to read, so the field checks are for accepted ones.
    if (!reply) continue;
    EXPECT_EQ(reply->uid, c.uid);
    EXPECT_EQ(reply->token, "t");
  }
}
