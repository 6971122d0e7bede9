// Whole sign-in roads from a fresh install against tolvane-server, with the development account
// answering for the providers: country list, a chosen country, sign-in, the portal opened with
// the server's uid and token, and a signed-in restart straight to the portal.
#include <filesystem>

#include "app/Shell/SceneNames.h"
#include "app/Support/Utils/Digest.h"
#include "launch/DevelopmentAccount.h"
#include "tests/app/SignIn/SignInTest.h"

using namespace signin_testing;

namespace {

// The name joins the run's seed and the test's name, which for a parameterised test ends in its
// index, as in "/0", so the two providers get different folders. Anything left there by an earlier
// run is removed, or the install would not be fresh; the folder itself is not created here.
std::filesystem::path FreshDataFolder() {
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("tolvane-signin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace

class SignInRoadsTest : public SignInTest, public testing::WithParamInterface<const char*> {
 protected:
  // The members are initialised before this body runs, so the folder and the account are ready
  // when the base's engine is replaced by one on disk.
  SignInRoadsTest() { RestartOnDisk(); }
  ~SignInRoadsTest() override {
    // The engine goes first, so that it no longer uses the folders when they are deleted.
    engine_.reset();
    std::filesystem::remove_all(folder);
    // The keys lie beside the data folder and not in it, so removing the data alone would leave
    // them behind.
    std::filesystem::remove_all(folder.string() + "-keys");
  }
  // A new engine on the same data folder: what the player sees when starting the app again.
  void RestartOnDisk() {
    engine::EngineOptions options;
    options.dataFolder = folder;
    RestartEngine(options);
    // The scripted answers belong to one engine's headless services, so they are set again after
    // every restart.
    account.Script(Headless());
  }
  // Gives a token the form it has in the server's request log, so the two can be compared without
  // the log holding the token itself.
  static std::string Sha256(const std::string& text) {
    using Support::Extensions::Digest;
    const auto digest =
        Digest::Sha256({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return "sha256:" + Digest::ToHex(digest, false);
  }

  std::filesystem::path folder = FreshDataFolder();
  Launch::DevelopmentAccount account{
      "dev.player@tolvane.test", "Dev Player", "https://photos.tolvane.test/dev.png", {}};
};

TEST_P(SignInRoadsTest, FreshInstallSignsInAndOpensThePortalWithTheServersUidAndToken) {
  const std::string button = GetParam();
  StartApp();
  const auto countries = ServerCountries();
  // The rows depend on the server's answer, so the list is opened only once there is a row for
  // each country.
  ASSERT_TRUE(AwaitRowNames(countries.size()));
  OpenCountryList();
  // Guards the index 2 used next, which needs at least three rows.
  ASSERT_GT(Rows().size(), 2u);
  Click(Rows()[2]->GetGameObject());
  ClickNamed(button);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));

  const auto login = LastFields("/authAPI/v1/login");
  // The fields below are read by position: 0 is the country, 3 the email and 6 the provider. A
  // field added or moved in the login form shifts them.
  ASSERT_EQ(login.size(), 7u);
  // The third row was clicked, so the third country of the server's list must be sent: the rows
  // keep the server's order.
  EXPECT_EQ(login[0], (std::pair<std::string, std::string>{"country", countries[2].countCode}));
  EXPECT_EQ(login[3].second, account.email);
  EXPECT_EQ(login[6].second, button == "GoogleButton" ? "Gmail" : "facebook");
  const std::string uid = Pref(Shell::Keys::kUid);
  const std::string token = Pref(Shell::Keys::kToken);
  ASSERT_FALSE(uid.empty());
  // The token only the server could have issued: it accepts a score under it for this uid.
  auto score = PostForm("/playAPI/v1/updateScore", {{"token", token},
                                                    {"score", "1"},
                                                    {"uid", uid},
                                                    {"match_id", "42"},
                                                    {"end", "1"},
                                                    {"tour_id", "7"}});
  EXPECT_EQ(score->ResponseCode(), 200) << score->Text();
  // The portal's scene is active before its request need be logged, so the log is polled before
  // its last entry is read.
  ASSERT_TRUE(StepUntil([&] { return !Requests("/v2/index.php").empty(); }));
  const auto portal = Requests("/v2/index.php").back()["fields"];
  EXPECT_THAT(portal.dump(), testing::HasSubstr(Sha256(token)));
}

TEST_P(SignInRoadsTest, ASignedInRestartGoesStraightToThePortalEvenWhenTheListFails) {
  StartApp();
  ASSERT_TRUE(AwaitRowNames(ServerCountries().size()));
  ClickNamed("FlagButton");
  ClickNamed(GetParam());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));
  const std::string uid = Pref(Shell::Keys::kUid);

  // Set after the first sign-in and before the restart, so that only the second start meets the
  // failing list.
  SetFault("/config/v1/getCountries", "500");
  RestartOnDisk();
  StartApp();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));
  // The portal may open before the list has failed. Waiting for the logged fault makes sure the
  // checks below run after the failure and not ahead of it.
  ASSERT_TRUE(StepUntil(
      [&] { return Requests("/config/v1/getCountries").back()["outcome"] == "fault: 500"; }));
  // Gives a late reaction to the failure time to show itself as a toast, a quit or a change of
  // scene.
  Frames(30);
  // The same uid as before the restart: the player was not signed in anew.
  EXPECT_EQ(Pref(Shell::Keys::kUid), uid);
  EXPECT_EQ(Toasts("Please update the app!"), 0);
  EXPECT_FALSE(Engine().QuitRequested());
  EXPECT_EQ(ActiveScene(), "Portal");
}

// The values are the names of the buttons to click, and the first test also derives the expected
// provider from them.
INSTANTIATE_TEST_SUITE_P(Providers, SignInRoadsTest,
                         testing::Values("GoogleButton", "FacebookButton"));
