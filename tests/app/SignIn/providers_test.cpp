// Google and Facebook sign-in against the platform server's login endpoint: the success roads
// with their calls in order, and every failure road.
#include "app/SignIn/Application.h"
#include "app/SignIn/FacebookSC.h"
#include "app/SignIn/GoogleSignInDemo.h"
#include "engine/time/Time.h"
#include "tests/app/SignIn/SignInTest.h"

using namespace signin_testing;
using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const services::GoogleAccount kAccount{"asha@example.com", "Asha Rao", "id-token-1",
                                       "https://photos.example/asha.jpg"};

// Builds a complete graph reply around the email, which is put in as it is and so must not need
// JSON escaping. The picture url "u" is a decoy: the login request is expected to carry an address
// made from the id instead.
std::string Profile(const std::string& email) {
  return R"({"id":"4711","name":"Asha Rao","email":")" + email +
         R"(","picture":{"data":{"height":961,"is_silhouette":false,"url":"u","width":961}}})";
}

}  // namespace

// Starts the app in its constructor, so a test that has to change the backends before the start
// needs another fixture, as UnsetAuthTest is.
class ProvidersTest : public SignInTest {
 protected:
  ProvidersTest() {
    StartApp();
    EXPECT_TRUE(AwaitRowNames(ServerCountries().size()));
    ClickNamed("FlagButton");
    // Start-up calls are dropped here, so the provider configuration that the Google test expects
    // must come from the click itself.
    Journal().Clear();
  }
  void SignInWithGoogle() {
    ClickNamed("GoogleButton");
    // Lets the scripted provider answer pass through to the login request. The server's answer is
    // awaited separately by AwaitLoginAnswer.
    Frames(3);
  }
  void SignInWithFacebook(const std::string& profile) {
    Headless().facebook.SetLoginOutcome(services::FacebookLoginOutcome::LoggedIn);
    Headless().facebook.SetGraphReply(SignIn::FacebookSC::kProfileQuery, profile);
    ClickNamed("FacebookButton");
    Frames(3);
  }
  // Waits for the login request's answer to be handled: on screen, or in the portal.
  bool AwaitLoginAnswer() {
    // Either ending stops the wait, so true does not mean success: callers check the scene
    // afterwards. Toasts for failures before the login request have other texts and do not end it.
    return StepUntil(
        [&] { return ActiveScene() == "Portal" || Toasts("Something went wrong!") > 0; });
  }
  // The arguments are the fields that differ between the tests; device_name and deviceId are the
  // same for both providers.
  Fields ExpectedFields(const std::string& country, const std::string& email,
                        const std::string& name, const std::string& picture,
                        const std::string& plat) {
    return {{"country", country}, {"device_name", "android"}, {"deviceId", "2.5"}, {"email", email},
            {"name", name},       {"picture", picture},       {"plat", plat}};
  }
};

TEST_F(ProvidersTest, GoogleSignInWithoutAPickedCountryReachesThePortalWithTheServersKeys) {
  Headless().google.SucceedWith(kAccount);
  SignInWithGoogle();
  ASSERT_TRUE(AwaitLoginAnswer());
  EXPECT_EQ(ActiveScene(), "Portal");
  EXPECT_EQ(LastFields("/authAPI/v1/login"),
            ExpectedFields("", kAccount.email, kAccount.displayName, kAccount.imageUrl, "Gmail"));
  const std::string uid = Pref(Shell::Keys::kUid);
  EXPECT_FALSE(uid.empty());
  EXPECT_FALSE(Pref(Shell::Keys::kToken).empty());
  EXPECT_EQ(Pref(Shell::Keys::kCtVersion), "2.5");
  EXPECT_EQ(Pref(Shell::Keys::kLoginWith), "Gmail");
  EXPECT_EQ(Pref(Shell::Keys::kFcmToken), " ");
  // The Google session is closed as soon as the player's details are passed on, before the server
  // has answered. The identity push and the login events need the server's acceptance and so come
  // last; the push carries the uid that was just stored.
  EXPECT_TRUE(InOrder(
      AllCalls(),
      {"Google.Configure(" + settings.googleWebClientId + ", email=yes, idToken=yes, games=no)",
       "Google.SignIn()", "Auth.SignInWithCredential(id-token-1)",
       "Engagement.OnUserLogin(Email=asha@example.com, Photo=https://photos.example/asha.jpg, "
       "name=Asha Rao, device_name=android, deviceId=2.5)",
       "Google.SignOut()", "Engagement.ProfilePush(Identity=" + uid + ")",
       "Attribution.SendEvent(Gmail Login, Gmail Login=Gmail Login)",
       "Engagement.RecordEvent(Login with Google )", "Facebook.LogAppEvent(Gmail Login, -)"}));
}

TEST_F(ProvidersTest, ALoginTheServerRefusesOrCannotAnswerToastsAndSignsOut) {
  Headless().google.SucceedWith(kAccount);
  Headless().facebook.SetLoginOutcome(services::FacebookLoginOutcome::LoggedIn);
  Headless().facebook.SetGraphReply(SignIn::FacebookSC::kProfileQuery, Profile("a@b.c"));
  // Pairs each provider with its sign-out call, since a failed login must also end the provider's
  // session. The cases cover a refusal, an error status, an unreadable reply and a dropped
  // connection.
  struct Case {
    const char* fault;
    const char* button;
    const char* service;
    const char* signOut;
  } cases[] = {
      {"incorrect", "GoogleButton", "Google", "SignOut()"},
      {"500", "GoogleButton", "Google", "SignOut()"},
      {"malformed", "GoogleButton", "Google", "SignOut()"},
      {"drop", "FacebookButton", "Facebook", "LogOut()"},
      {"incorrect", "FacebookButton", "Facebook", "LogOut()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.fault);
    SetFault("/authAPI/v1/login", c.fault);
    // Makes the last call checked below belong to this turn, and not to a sign-out from the turn
    // before.
    Journal().Clear();
    ClickNamed(c.button);
    ASSERT_TRUE(AwaitLoginAnswer());
    EXPECT_EQ(ActiveScene(), "Login");
    EXPECT_EQ(Toasts("Something went wrong!"), 1);
    EXPECT_EQ(Calls(c.service).back(), c.signOut);
    EXPECT_EQ(Pref(Shell::Keys::kUid), "");
    // Neither key may be left behind, because uid and kCtVersion together would send the player
    // straight to the portal at the next opening.
    EXPECT_EQ(Pref(Shell::Keys::kCtVersion), "");
    Frames(150);  // the toast goes
  }
  // The provider's name is stored even when the login fails, so it holds the one tried last.
  EXPECT_EQ(Pref(Shell::Keys::kLoginWith), "Facebook");
}

TEST_F(ProvidersTest, ACancelledOrFailedGoogleSignInShowsNothingAndSendsNothing) {
  // Cancelling and failing are different outcomes of the provider, but the player must see the
  // same: the login screen, with no request sent.
  for (const bool cancel : {true, false}) {
    if (cancel) {
      Headless().google.CancelSignIn();
    } else {
      Headless().google.FailSignIn(12500, "failed");
    }
    SignInWithGoogle();
    // There is no event to wait for when nothing should happen, so a few more frames give a wrong
    // request the chance to show up.
    Frames(5);
    EXPECT_THAT(Requests("/authAPI/v1/login"), IsEmpty());
    EXPECT_THAT(Calls("Auth"), IsEmpty());
    EXPECT_EQ(ActiveScene(), "Login");
  }
  EXPECT_EQ(Pref(Shell::Keys::kLoginWith), "Gmail");
}

TEST_F(ProvidersTest, AFailedCredentialSignInToastsItsErrorAndTheLoginStillGoesOn) {
  Headless().google.SucceedWith(kAccount);
  // The credential sign-in fails while the Google sign-in itself succeeds, so the error concerns
  // the auth service alone.
  Headless().auth.SetSignInError(services::AuthError{true, 17011, "user disabled"});
  // A login answered within the frame would replace the screen before the error arrives.
  PostForm("/dev/faults", {{"path", "/authAPI/v1/login"}, {"mode", "delay"}, {"ms", "300"}});
  SignInWithGoogle();
  EXPECT_TRUE(
      StepUntil([] { return Toasts("\nError code = 17011 Message = user disabled") == 1; }));
  ASSERT_TRUE(AwaitLoginAnswer());
  // The platform login does not depend on the auth service's result, so the player still reaches
  // the portal after the error toast.
  EXPECT_EQ(ActiveScene(), "Portal");
}

// The code and message appear when the error is the service's own and its code is not 0. Otherwise
// both places stay blank: {false, 5, "elsewhere"} gives the same text as {true, 0, "no code"},
// with two spaces where the code would be.
TEST(GoogleSignInDemoTest, AuthErrorTextNamesTheCodeOnlyForTheServicesOwnErrors) {
  struct Case {
    services::AuthError error;
    const char* text;
  } cases[] = {
      {{true, 17011, "user disabled"}, "\nError code = 17011 Message = user disabled"},
      {{true, 0, "no code"}, "\nError code =  Message = "},
      {{false, 5, "elsewhere"}, "\nError code =  Message = "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignIn::GoogleSignInDemo::AuthErrorText(c.error), c.text);
  }
}

// Derives from SignInTest directly because the dependency status has to be set before StartApp,
// which the ProvidersTest constructor has already called.
class UnsetAuthTest : public SignInTest {};

TEST_F(UnsetAuthTest, WithAuthUnsetTheLoginRequestIsStillSent) {
  Headless().auth.SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
  StartApp();
  Frames(3);
  auto* google = engine::FindObjectOfType<SignIn::GoogleSignInDemo>();
  ASSERT_NE(google, nullptr);
  EXPECT_EQ(google->auth, nullptr);
  Headless().google.SucceedWith(kAccount);
  ClickNamed("FlagButton");
  ClickNamed("GoogleButton");
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));
  // The dependency check is the sole call: with auth null, the credential sign-in is skipped and
  // the login goes on without it.
  EXPECT_THAT(Calls("Auth"), ElementsAre("CheckAndFixDependencies()"));
}

TEST_F(ProvidersTest, FacebookSignInSendsTheGraphProfileAndReachesThePortal) {
  OpenCountryList();
  // Picks row 1, so the country sent differs from both the empty default and the first one shown.
  Click(Rows()[1]->GetGameObject());
  const std::string country = Pref(Shell::Keys::kCountCode);
  // Removes the calls made by choosing the country, leaving those of the sign-in.
  Journal().Clear();
  SignInWithFacebook(Profile("asha@example.com"));
  ASSERT_TRUE(AwaitLoginAnswer());
  EXPECT_EQ(ActiveScene(), "Portal");
  // Made from the profile's id 4711, not from the url inside the reply.
  const std::string picture = "https://graph.facebook.com/4711/picture?height=961";
  EXPECT_EQ(LastFields("/authAPI/v1/login"),
            ExpectedFields(country, "asha@example.com", "Asha Rao", picture, "facebook"));
  EXPECT_EQ(Pref(Shell::Keys::kLoginWith), "Facebook");
  EXPECT_EQ(Pref(Shell::Keys::kFcmToken), " ");
  EXPECT_EQ(Pref(Shell::Keys::kCtVersion), "2.5");
  const std::string uid = Pref(Shell::Keys::kUid);
  // The login events come first here, before Facebook's dialog opens, while Google's follow the
  // server's acceptance. They therefore record a started Facebook attempt, and just ProfilePush at
  // the end depends on the server's answer.
  EXPECT_TRUE(InOrder(
      AllCalls(),
      {"Attribution.SendEvent(Facebook Login, Facebook Login=Facebook Login)",
       "Engagement.RecordEvent(Login with Facebook )", "Facebook.LogAppEvent(Facebook Login, -)",
       "Facebook.LogInWithReadPermissions(public_profile, email)",
       "Facebook.GraphGet(/me?fields=id,name,picture.height(961),email)",
       "Engagement.OnUserLogin(Email=asha@example.com, Photo=" + picture + ", country=" + country +
           ", deviceId=2.5, name=Asha Rao)",
       "Engagement.ProfilePush(Identity=" + uid + ")"}));
}

TEST_F(ProvidersTest, AFacebookProfileWithoutTextOrEmailStopsWithItsToast) {
  // Two groups of failures: a reply that is empty or not JSON, and a readable profile whose email
  // is missing or empty. An empty email counts as missing, because the login needs an address.
  struct Case {
    const char* profile;
    const char* toast;
  } cases[] = {
      {"", "Some thing is wrong"},
      {"not json", "Some thing is wrong"},
      {R"({"id":"1","name":"No Mail"})",
       "No email is associated with this account. Please use another account"},
      {R"({"id":"1","name":"No Mail","email":""})",
       "No email is associated with this account. Please use another account"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    SignInWithFacebook(c.profile);
    EXPECT_EQ(Toasts(c.toast), 1);
    EXPECT_THAT(Requests("/authAPI/v1/login"), IsEmpty());
    EXPECT_EQ(ActiveScene(), "Login");
    // Neighbouring cases share a toast text, so the old toast must be gone before the next turn
    // expects exactly one.
    Frames(150);
  }
}

TEST_F(ProvidersTest, AFacebookLoginThatDidNotLogInStopsSilently) {
  for (auto outcome :
       {services::FacebookLoginOutcome::Cancelled, services::FacebookLoginOutcome::Failed}) {
    Headless().facebook.SetLoginOutcome(outcome);
    ClickNamed("FacebookButton");
    Frames(3);
  }
  // The journal is not cleared between the outcomes, so this one check covers both: without a
  // login the profile is not requested.
  EXPECT_THAT(Calls("Facebook"), Not(Contains(testing::StartsWith("GraphGet"))));
  EXPECT_THAT(Requests("/authAPI/v1/login"), IsEmpty());
}

TEST_F(ProvidersTest, FacebookStartsOnceInitialisedAndItsDialogsFreezeTheGame) {
  // Written during start-up in the constructor; clearing the journal does not touch the engine
  // log.
  EXPECT_TRUE(engine::Log::Contains("FB.IsInitialized"));
  // Reports the game as hidden, as happens behind a Facebook dialog: time must stop, and run at
  // normal speed again once the game is visible.
  Headless().facebook.ChangeVisibility(false);
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  Headless().facebook.ChangeVisibility(true);
  Frames(1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// Slashes become %2F and the question mark %3F, while dots stay. Unescaped, the id "12/../x?y"
// would add path segments and begin the query early, so the address would point at something other
// than this player's picture.
TEST(ApplicationTest, PictureAddressKeepsTheIdOneEscapedPathSegment) {
  SignIn::Application profile;
  profile.id = "12/../x?y";
  EXPECT_EQ(profile.PictureAddress(),
            "https://graph.facebook.com/12%2F..%2Fx%3Fy/picture?height=961");
}
