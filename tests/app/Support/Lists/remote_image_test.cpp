// Remote images against a real tolvane-server on loopback, through the file manager.
#include <gtest/gtest.h>

#include "app/Support/Managers/Vantor_FileManager.h"
#include "app/Support/UIHelperScripts/Vantor_UIRemoteImage.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/PlatformTest.h"

namespace {

using Support::Managers::Vantor_FileManager;
using Support::UIHelperScripts::Vantor_UIRemoteImage;

class RemoteImageTest : public testing_support::PlatformTest {
 protected:
  // Pretends a local network is present, so the downloads do not depend on the connection of the
  // machine running the tests.
  RemoteImageTest() {
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // A picture panel on a root canvas that checks every frame whether it is on screen.
  Vantor_UIRemoteImage& MakeImage(bool loadOnUrl) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(*canvas);
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Picture");
    object->GetTransform().SetParent(&canvas->GetTransform(), false);
    rect = &engine::RectTransform::Ensure(*object);
    // Gives the picture an area, centred by default, that moving it by 5000 takes fully off the
    // canvas.
    rect->SetSizeDelta({64, 64});
    object->AddComponent<engine::Image>();
    auto* picture = object->AddComponent<Vantor_UIRemoteImage>();
    picture->isLoadOnRecieveUrl = loadOnUrl;
    picture->CheckForVisiblity = true;
    return *picture;
  }
  // Names the texture on display, which is the file name without its extension, or a fixed text
  // while there is no sprite. Tests can thus tell an old picture from a new one.
  static std::string Shown(Vantor_UIRemoteImage& picture) {
    const auto& sprite = picture.DynamicImage()->GetSprite();
    return sprite ? sprite->texture->Name() : "(nothing)";
  }
  void RunSeconds(double seconds) { Engine().RunSeconds(seconds); }
  // Set by MakeImage; tests move the picture in and out of view through it.
  engine::RectTransform* rect = nullptr;
};

// With loading on a new URL turned off, setting one must start nothing by itself. Switching the
// object off and on plans a fresh load, which then finds the URL.
TEST_F(RemoteImageTest, AUrlSetWhileShownWaitsForTheNextEnableAndThenLoadsThePicture) {
  Vantor_UIRemoteImage& picture = MakeImage(false);
  RunSeconds(2);  // the load planned when it was enabled has found no URL
  const std::string url = Url("/images/trophy.png");
  picture.SetImageURL(url);
  RunSeconds(3);
  EXPECT_FALSE(Vantor_FileManager::IsFileDownloaded(url));
  EXPECT_EQ(Shown(picture), "(nothing)");

  picture.GetGameObject().SetActive(false);
  picture.GetGameObject().SetActive(true);
  // Just short of the load delay: nothing has been requested yet, and StepUntil then waits out the
  // rest.
  RunSeconds(1.4);
  EXPECT_FALSE(Vantor_FileManager::IsDownloadInitiated({url}));
  ASSERT_TRUE(StepUntil([&] { return Shown(picture) != "(nothing)"; }));
  EXPECT_EQ(Shown(picture), "trophy");
  EXPECT_EQ(picture.DynamicImage()->GetSprite()->texture->Width(), 64);
}

// The URL arrives while the picture is off the canvas and after the load planned on enabling has
// passed, so becoming visible is the only thing left that can start the load.
TEST_F(RemoteImageTest, ComingIntoViewLoadsAfterTheDelay) {
  Vantor_UIRemoteImage& picture = MakeImage(false);
  rect->SetAnchoredPosition({5000, 0});
  RunSeconds(2);
  picture.SetImageURL(Url("/flags/de.png"));
  rect->SetAnchoredPosition({0, 0});
  RunSeconds(1.4);
  EXPECT_EQ(Shown(picture), "(nothing)");
  ASSERT_TRUE(StepUntil([&] { return Shown(picture) == "de"; }));
}

TEST_F(RemoteImageTest, LeavingTheViewCancelsTheDownloadAndSaysSo) {
  Vantor_UIRemoteImage& picture = MakeImage(true);
  // Lets the load planned on enabling pass with no URL, so the download below comes from
  // SetImageURL alone.
  RunSeconds(2);
  ASSERT_TRUE(picture.IsVisible);
  // Holds the response back so that the download is still open when the picture leaves the view.
  SetFault("/images/trophy.png", "delay", 5000);
  const std::string url = Url("/images/trophy.png");
  picture.SetImageURL(url);
  ASSERT_TRUE(Vantor_FileManager::IsDownloadInitiated({url}));
  rect->SetAnchoredPosition({5000, 0});
  Frames(2);
  EXPECT_FALSE(Vantor_FileManager::IsDownloadInitiated({url}));
  // The cancelled requester hears of the failure exactly once.
  EXPECT_EQ(engine::Log::Count("Fail to download : " + url), 1);
  EXPECT_EQ(Shown(picture), "(nothing)");
}

TEST_F(RemoteImageTest, DisabledDuringTheDownloadItHearsNothingButTheFileIsCached) {
  SetFault("/images/trophy.png", "delay", 300);
  Vantor_UIRemoteImage& picture = MakeImage(true);
  const std::string url = Url("/images/trophy.png");
  picture.SetImageURL(url);
  // Disabled in the same frame as the request, before any answer can arrive.
  picture.SetEnabled(false);
  // The load scheduled when it was enabled comes due while the download still runs.
  RunSeconds(2);
  // Confirms that the download really was still running when the scheduled load came due;
  // otherwise the rest would prove nothing.
  ASSERT_FALSE(Vantor_FileManager::CurrentDownloads().empty());
  ASSERT_TRUE(StepUntil([&] { return Vantor_FileManager::CurrentDownloads().empty(); }));
  // Leaves time for a late callback to change the picture or log something before the checks.
  RunSeconds(2);
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(url));
  EXPECT_EQ(Shown(picture), "(nothing)");
  EXPECT_FALSE(engine::Log::Contains("Fail to download"));
  EXPECT_FALSE(engine::Log::Contains("Texture Size too small"));
}

// A second picture that cannot be shown leaves the first one up.
struct BadPictureCase {
  const char* fault;
  const char* logged;  // the URL follows a failed download
};

class BadPictureTest : public RemoteImageTest,
                       public testing::WithParamInterface<BadPictureCase> {};

// The first picture is loaded without faults, so the one still shown at the end can be told from
// both an empty image and the new one.
TEST_P(BadPictureTest, KeepsTheLastPictureAndLogsWhy) {
  Vantor_UIRemoteImage& picture = MakeImage(true);
  picture.SetImageURL(Url("/flags/de.png"));
  ASSERT_TRUE(StepUntil([&] { return Shown(picture) == "de"; }));
  // The loads planned on enabling and on becoming visible come due first, so that a slow failing
  // download is asked for once, however long it takes.
  RunSeconds(2);
  SetFault("/images/trophy.png", GetParam().fault);
  const std::string url = Url("/images/trophy.png");
  const std::string logged = GetParam().logged;
  picture.SetImageURL(url);
  // The picture is not expected to change, so the end of the download is the signal to wait for.
  ASSERT_TRUE(StepUntil([&] { return Vantor_FileManager::CurrentDownloads().empty(); }));
  EXPECT_EQ(engine::Log::Count(logged == "Fail to download : " ? logged + url : logged), 1);
  EXPECT_EQ(Shown(picture), "de");
}

// The first fault lets the download finish and the picture then rejects its texture. The other two
// make the download itself fail, so they are logged with the URL.
INSTANTIATE_TEST_SUITE_P(Faults, BadPictureTest,
                         testing::Values(BadPictureCase{"incorrect", "Texture Size too small"},
                                         BadPictureCase{"500", "Fail to download : "},
                                         BadPictureCase{"endless", "Fail to download : "}));

}  // namespace
