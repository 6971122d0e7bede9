// Shares: the picture share's download, the web-page screens, the link and high-score shares,
// and the engagement set-up made with the first scene.
#include <filesystem>
#include <fstream>

#include "app/Shell/NativeTextShare.h"
#include "app/Shell/PopUp.h"
#include "app/Shell/Share.h"
#include "app/Shell/Terms.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "engine/ui/Text.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class SharesTest : public ShellTest {
 protected:
  SharesTest() { SignIn(); }
};

TEST_F(SharesTest, APictureShareSendsTheLastDownloadWithItsText) {
  auto view = OpenPortal();
  Journal().Clear();
  Post(*view, "imgshare~First~" + server.BaseUrl() + "/flags/de.png");
  Post(*view, "imgshare~Second~" + server.BaseUrl() + "/images/trophy.png");
  // Both shares download to this one file, so the picture sent with the second text must be the
  // second picture.
  const auto picture =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "share.png";
  const std::string second =
      "Share(subject=Tolvane, text=Second, files=[" + picture.string() + "], target=)";
  ASSERT_TRUE(StepUntil([&] {
    const auto shares = Journal().Of("NativeShare");
    return !shares.empty() && shares.back() == second;
  }));
  // Leaves time for the first download to finish late; its share must not come after the second.
  Frames(30);
  EXPECT_EQ(Journal().Of("NativeShare").back(), second);
  // The same picture is fetched directly and compared byte for byte, which would show a file still
  // holding the flag from the first command.
  auto trophy = engine::WebRequest::Get(server.BaseUrl() + "/images/trophy.png")->Send();
  ASSERT_TRUE(StepUntil([&] { return trophy->IsDone(); }));
  EXPECT_EQ(FileText(picture), trophy->Text());
}

TEST_F(SharesTest, AFailedPictureDownloadSharesNothing) {
  auto view = OpenPortal();
  Journal().Clear();
  // Fails at the server, where the picture does not exist; the next command fails earlier, because
  // its address is not one.
  Post(*view, "imgshare~Text~" + server.BaseUrl() + "/images/missing.png");
  Post(*view, "imgshare~Text~not-an-address");
  Frames(30);
  EXPECT_THAT(Journal().Of("NativeShare"), ElementsAre());
}

TEST_F(SharesTest, APictureThatNeverEndsIsGivenUpAtThePictureBoundAndSharesNothing) {
  engine::WebForm fault;
  fault.AddField("path", "/images/trophy.png");
  fault.AddField("mode", "endless");
  auto set = engine::WebRequest::Post(server.BaseUrl() + "/dev/faults", fault)->Send();
  // Until the fault is set, the server would send the whole picture and the share would succeed.
  ASSERT_TRUE(StepUntil([&] { return set->IsDone(); }));
  auto view = OpenPortal();
  Journal().Clear();
  Post(*view, "imgshare~Text~" + server.BaseUrl() + "/images/trophy.png");
  // Lets the download start first. Without these frames the count of requests in flight could
  // still be zero and the wait would end at once.
  Frames(2);
  ASSERT_TRUE(StepUntil([] { return engine::WebRequests::Current().InFlightCount() == 0; }));
  Frames(2);
  EXPECT_THAT(Journal().Of("NativeShare"), ElementsAre());
  // The part received before the download was given up must not be left behind as a picture.
  EXPECT_FALSE(std::filesystem::exists(
      std::filesystem::path(engine::Application::PersistentDataPath()) / "share.png"));
}

TEST_F(SharesTest, TermsShowsTheWebSiteFullScreenAndPopUpTheStoredPageLower) {
  struct Case {
    const char* page;
    std::string address;
    const char* margins;
  } cases[] = {
      {"Terms", server.BaseUrl() + "/", "SetMargins(0, 0, 0, 0)"},
      {"PopUp", server.BaseUrl() + "/terms-of-use.html", "SetMargins(0, 700, 0, 0)"},
  };
  // Stored before the scene loads. PopUp shows this address, while Terms opens the root of the
  // site regardless of it.
  Prefs::SetString(Shell::Keys::kWebLoadUrl, server.BaseUrl() + "/terms-of-use.html");
  engine::SceneManager::LoadScene(Shell::Scenes::kMain);
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Journal().Clear();
    engine::GameObject::Find("Canvas")->GetTransform().Find(c.page)->GetGameObject().SetActive(
        true);
    // Views are numbered from 1 in order of creation, so the count is also the number of the view
    // just made, and with it the name of its journal.
    const auto number = Services().Headless().webViews.CreatedCount();
    const std::string service = "WebView#" + std::to_string(number);
    // The margins are set before the view becomes visible and the load comes last, so the page
    // never shows at another size.
    EXPECT_THAT(Journal().Of(service),
                ElementsAre(c.margins, "SetVisibility(visible)", "LoadUrl(" + c.address + ")"));
    EXPECT_TRUE(engine::Log::Contains(c.address));
    ASSERT_TRUE(
        StepUntil([&] { return engine::Log::Contains("CallOnLoaded[" + c.address + "]"); }));
  }
}

TEST_F(SharesTest, PopUpOpensPagesOnlyForCommaCommands) {
  Prefs::SetString(Shell::Keys::kWebLoadUrl, server.BaseUrl() + "/");
  engine::SceneManager::LoadScene(Shell::Scenes::kMain);
  Frames(1);
  engine::GameObject::Find("Canvas")->GetTransform().Find("PopUp")->GetGameObject().SetActive(true);
  auto view = Services().Headless().webViews.Latest();
  const std::size_t views = Services().Headless().webViews.CreatedCount();
  // The portal's tilde form is ignored here: no view is created, and the comma form below then
  // adds exactly one.
  Post(*view, "openweb~" + server.BaseUrl() + "/privacy-policy.html");
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views);
  Post(*view, "openweb," + server.BaseUrl() + "/privacy-policy.html");
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views + 1);
  EXPECT_TRUE(engine::Log::Contains("reload" + server.BaseUrl() + "/privacy-policy.html"));
  EXPECT_TRUE(engine::Log::Contains("CallFromJS[openweb," + server.BaseUrl()));
}

TEST_F(SharesTest, LinkShareSendsTextAndLinkOnTwoLines) {
  engine::GameObject::Create("Share")->AddComponent<Shell::Share>()->ShareScript(
      "https://tolvane.example/g", "Play with me");
  EXPECT_THAT(Journal().Of("Android"),
              Contains(testing::HasSubstr("Play with me\nhttps://tolvane.example/g")));
}

TEST_F(SharesTest, HighScoreShareNamesTheBestScoreAndRefusesASecondShareUntilFocusReturns) {
  // Checked before any score is stored, when the text falls back to 0; the share further down must
  // pick up the 31 stored in between.
  EXPECT_EQ(Shell::NativeTextShare::HighScoreText(),
            "I challenge you to beat my high score 0 in Zentrip. Get the Zentrip app from the "
            "link below. \nCheers\n\nhttps://store.example/helix");
  Prefs::SetInt(Shell::Keys::Helix::kBestScore, 31);
  auto* share = engine::GameObject::Create("Share")->AddComponent<Shell::NativeTextShare>();
  Frames(1);
  // Focus is taken away first because its return is what ends a share; this stands for the chooser
  // covering the app.
  Engine().SetFocused(false);
  share->ShareText();
  // Refused because the first share is still in progress, which is why a single StartChooser call
  // is expected below.
  share->ShareText();
  Frames(3);
  EXPECT_TRUE(share->isProcessing);
  Engine().SetFocused(true);
  Frames(2);
  EXPECT_FALSE(share->isProcessing);
  const auto chooser = Journal().Of("Android");
  ASSERT_EQ(std::count_if(chooser.begin(), chooser.end(),
                          [](const std::string& call) { return call.starts_with("StartChooser"); }),
            1);
  EXPECT_THAT(chooser, Contains(testing::HasSubstr("high score 31 in Zentrip")));
}

TEST_F(SharesTest, EngagementIsSetUpOnceAndOutlivesSceneChanges) {
  // The full sequence, in order, for the whole test. The journal is not cleared, so a second
  // set-up after the scene change would appear as repeated entries and fail the comparison.
  const std::vector<std::string> expected = {
      "EnableEditorConnection()",
      "Initialize(, no token)",
      "CreateNotificationChannel(TolvaneGames, Tolvane Games, All Tolvane Users, 5, badge)",
      "RegisterVariable(booleanVar, boolean)",
      "RegisterVariable(doubleVar, double)",
      "RegisterVariable(listdouble, list of doubles)",
      "RegisterVariable(mapDouble, map of doubles)",
      "ProfilePush(RegistrationSource=Android)",
      "ProfileSetMultiValues(multiAndroid, [])",
      "ProfileAddMultiValues(multiAndroid, [])",
      "SetOptOut(off)",
      "EnableDeviceNetworkInfoReporting(on)",
      "CreateNotificationChannel(1, Tolvane, Tolvane, 3, badge)",
  };
  engine::SceneManager::LoadScene(Shell::Scenes::kLogout);
  Frames(2);
  EXPECT_EQ(Journal().Of("Engagement"), expected);
}
