/*
 * Drives the Google, auth and Facebook sign-in services through the interfaces in the Registry,
 * while the matching Headless() objects script how each call ends. A test scripts an outcome,
 * makes the call, steps a frame so that the callback arrives, and then checks what the callback
 * received. Some tests also compare the journal, which holds the calls in the order they were
 * made.
 */
#include <gmock/gmock.h>

#include <optional>

#include "tests/services/ServicesTest.h"

using namespace services;
using testing::ElementsAre;

namespace {

// One scripted outcome: script prepares the headless service before the sign-in, and the last
// three fields are what the callback must then report. An empty email means that no account is
// expected.
struct GoogleCase {
  const char* name;
  std::function<void(HeadlessGoogleSignIn&)> script;
  GoogleSignInStatus status;
  std::string email;
  int errorCode;
};

class GoogleSignInOutcomes : public ServicesTest, public testing::WithParamInterface<GoogleCase> {};

const GoogleAccount kAnn{"ann@example.com", "Ann Lee", "id-token-1", "https://photos.example/a"};

}  // namespace

TEST_P(GoogleSignInOutcomes, ArriveOnTheNextFrameAsScripted) {
  GetParam().script(Headless().google);
  // Empty until the callback runs, which tells "no answer yet" apart from a result holding default
  // values.
  std::optional<GoogleSignInResult> result;
  Registry().Get<GoogleSignIn>().SignIn([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_FALSE(result) << "answered inside the call";
  Frames(1);
  // Stops the test here if no callback came, since the lines below dereference the optional.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, GetParam().status);
  EXPECT_EQ(result->account.email, GetParam().email);
  EXPECT_EQ(result->errorCode, GetParam().errorCode);
}

// The last argument builds each test's suffix from the case name, so names must be unique and free
// of spaces and punctuation. The second case, for example, ends in "/Account".
INSTANTIATE_TEST_SUITE_P(
    Scripts, GoogleSignInOutcomes,
    testing::Values(GoogleCase{"Unscripted", [](HeadlessGoogleSignIn&) {},
                               GoogleSignInStatus::Cancelled, "", 0},
                    GoogleCase{"Account", [](HeadlessGoogleSignIn& g) { g.SucceedWith(kAnn); },
                               GoogleSignInStatus::Success, "ann@example.com", 0},
                    GoogleCase{"Cancelled",
                               [](HeadlessGoogleSignIn& g) {
                                 // An account is scripted first to show that the later cancel wins
                                 // and that none of the account reaches the result: the expected
                                 // email is "".
                                 g.SucceedWith(kAnn);
                                 g.CancelSignIn();
                               },
                               GoogleSignInStatus::Cancelled, "", 0},
                    GoogleCase{"Failed",
                               [](HeadlessGoogleSignIn& g) { g.FailSignIn(12501, "no network"); },
                               GoogleSignInStatus::Failed, "", 12501}),
    [](const testing::TestParamInfo<GoogleCase>& test) { return std::string(test.param.name); });

TEST_F(ServicesTest, GoogleSignInKeepsTheWholeAccountAndJournalsTheCalls) {
  Headless().google.SucceedWith(kAnn);
  auto& google = Registry().Get<GoogleSignIn>();
  GoogleSignInResult result;
  // The flags are journaled as email, idToken and games, so true, true, false reads yes, yes, no.
  google.Configure({"client-1", true, true, false});
  // The silent path delivers the same scripted account as the interactive one. The callback copies
  // it, so the later SignOut and Disconnect can't change what is checked.
  google.SignInSilently([&](const GoogleSignInResult& r) { result = r; });
  Frames(1);
  google.SignOut();
  google.Disconnect();
  EXPECT_EQ(result.account.displayName, "Ann Lee");
  EXPECT_EQ(result.account.idToken, "id-token-1");
  EXPECT_EQ(result.account.imageUrl, "https://photos.example/a");
  EXPECT_THAT(JournalOf("Google"),
              ElementsAre("Configure(client-1, email=yes, idToken=yes, games=no)",
                          "SignInSilently()", "SignOut()", "Disconnect()"));
}

TEST_F(ServicesTest, AuthServiceReportsTheScriptedDependencyStatusAndSignInError) {
  auto& auth = Registry().Get<AuthService>();
  std::vector<std::string> seen;
  auth.CheckAndFixDependencies(
      [&](DependencyStatus s) { seen.push_back(DependencyStatusName(s)); });
  // Changed between two calls with no frame stepped. The first must still report "available", so
  // an outcome is settled when the call is made, not when the frame runs.
  Headless().auth.SetDependencyStatus(DependencyStatus::UnavailableMissing);
  auth.CheckAndFixDependencies(
      [&](DependencyStatus s) { seen.push_back(DependencyStatusName(s)); });
  auth.SignInWithCredential({"tok"},
                            [&](const AuthResult& r) { seen.push_back(r.error ? "error" : "ok"); });
  // The same rule holds for sign-in: the earlier call still reports "ok", and this error applies
  // to the next one.
  Headless().auth.SetSignInError(AuthError{true, 17020, "network error"});
  std::optional<AuthError> error;
  auth.SignInWithCredential({"tok"}, [&](const AuthResult& r) { error = r.error; });
  // One frame is enough for the callbacks of all four calls.
  Frames(1);
  EXPECT_THAT(seen, ElementsAre("available", "unavailable missing", "ok"));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 17020);
  EXPECT_EQ(error->message, "network error");
  EXPECT_THAT(JournalOf("Auth"),
              ElementsAre("CheckAndFixDependencies()", "CheckAndFixDependencies()",
                          "SignInWithCredential(tok)", "SignInWithCredential(tok)"));
}

TEST_F(ServicesTest, FacebookLoginOutcomesDecideWhetherThePlayerIsLoggedIn) {
  auto& facebook = Registry().Get<FacebookSdk>();
  const struct {
    FacebookLoginOutcome outcome;
    bool cancelled;
    bool failed;
    bool loggedIn;
  } cases[] = {{FacebookLoginOutcome::Cancelled, true, false, false},
               {FacebookLoginOutcome::Failed, false, true, false},
               {FacebookLoginOutcome::LoggedIn, false, false, true}};
  for (const auto& c : cases) {
    // Starts each round logged out, so a login left by an earlier round can't pass for this one's.
    facebook.LogOut();
    Headless().facebook.SetLoginOutcome(c.outcome);
    std::optional<FacebookLoginResult> result;
    bool loggedInAtCallback = false;
    facebook.LogInWithReadPermissions({"public_profile", "email"},
                                      [&](const FacebookLoginResult& r) {
                                        result = r;
                                        // Sampled inside the callback, because the login state
                                        // must already be up to date when the app's callback runs.
                                        loggedInAtCallback = facebook.IsLoggedIn();
                                      });
    Frames(1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->cancelled, c.cancelled);
    // A failure shows as a non-empty error text. A cancelled login sets its own flag and leaves
    // the error empty.
    EXPECT_EQ(!result->error.empty(), c.failed);
    EXPECT_EQ(loggedInAtCallback, c.loggedIn);
  }
}

TEST_F(ServicesTest, FacebookGraphCallsGetTheReplyScriptedForTheirQuery) {
  auto& facebook = Registry().Get<FacebookSdk>();
  // Replies are matched on the whole query, field list included. The second query below also asks
  // for /me but with other fields, so it gets an empty body and an error.
  Headless().facebook.SetGraphReply("/me?fields=id,friends", R"({"id":"9"})");
  std::vector<FacebookGraphResult> results;
  const auto keep = [&](const FacebookGraphResult& r) { results.push_back(r); };
  facebook.GraphGet("/me?fields=id,friends", keep);
  facebook.GraphGet("/me?fields=id,name,picture.height(961),email", keep);
  Frames(1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].rawResult, R"({"id":"9"})");
  EXPECT_EQ(results[1].rawResult, "");
  EXPECT_FALSE(results[1].error.empty());
}

TEST_F(ServicesTest, FacebookInitCompletesOnTheNextFrameAndVisibilityChangesReachTheApp) {
  auto& facebook = Registry().Get<FacebookSdk>();
  std::vector<std::string> seen;
  // The completion callback carries no outcome, so it reads IsInitialized, which must already be
  // set by then.
  facebook.Init([&] { seen.push_back(facebook.IsInitialized() ? "initialised" : "failed"); },
                [&](bool shown) { seen.push_back(shown ? "shown" : "covered"); });
  EXPECT_FALSE(facebook.IsInitialized());
  Frames(1);
  // Both changes happen before the next frame, and both must arrive in order rather than only the
  // final state.
  Headless().facebook.ChangeVisibility(false);
  Headless().facebook.ChangeVisibility(true);
  Frames(1);
  EXPECT_THAT(seen, ElementsAre("initialised", "covered", "shown"));
}

TEST_F(ServicesTest, AFailedFacebookInitLeavesTheSdkUninitialised) {
  Headless().facebook.SetInitSucceeds(false);
  auto& facebook = Registry().Get<FacebookSdk>();
  bool completed = false;
  // Completion is reported even when initialisation fails, so callers must check IsInitialized.
  // The visibility callback may be null.
  facebook.Init([&] { completed = true; }, nullptr);
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(facebook.IsInitialized());
}
