// The network watch: every watching screen gives way to "NoNet" the frame the network drops;
// the no-network screen leads back to the portal only once a check saw a network.
#include "app/Shell/GameScenes.h"
#include "app/Shell/NoNet.h"
#include "engine/ui/Button.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;

namespace {

// Callers run a frame afterwards so that the scene is up before they look at it.
void OpenScene(std::string_view name) {
  engine::SceneManager::LoadScene(name);
}

// Switches on a page that is already part of the active scene. It is searched for by name under
// each root object, and if several roots had one, the last would be used.
void OpenWebPage(const char* page) {
  engine::GameObject* screen = nullptr;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    if (auto* found = root->GetTransform().Find(page)) screen = &found->GetGameObject();
  }
  ASSERT_TRUE(screen) << page;
  screen->SetActive(true);
}

}  // namespace

class ConnectivityTest : public ShellTest {
 protected:
  // The screens are opened with a player signed in, so that what they show depends on the network
  // and not on a missing session.
  ConnectivityTest() { SignIn(); }
};

TEST_F(ConnectivityTest, EveryWatchingScreenOpensNoNetTheFrameTheNetworkDrops) {
  // The first three cases watch from the scene itself. The other two share the main scene, where
  // the watch belongs to a page that has to be switched on first.
  struct Case {
    const char* screen;
    std::function<void()> open;
    const char* page;  // a web-page screen opened on that scene, if any
  } cases[] = {
      {"portal", [] { engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex); }, nullptr},
      {"game loader", [] { OpenScene(Shell::Scenes::kGameLoader); }, nullptr},
      {"hand-back", [] { OpenScene(Shell::Scenes::kHandBack); }, nullptr},
      {"terms", [] { OpenScene(Shell::Scenes::kMain); }, "Terms"},
      {"pop-up", [] { OpenScene(Shell::Scenes::kMain); }, "PopUp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The case before ended with the network down, so it is raised again before the next screen
    // opens. A carrier network counts as up just as a local one does.
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    c.open();
    Frames(1);
    if (c.page) OpenWebPage(c.page);
    // Gives a page switched on just now a frame to start before the network drops.
    Frames(1);
    const std::string watching = ActiveScene();
    // If the screen had already given way, the check after the drop would pass without showing
    // anything.
    ASSERT_NE(watching, "NoNet");
    DropNetwork();
    // A single frame, because the watch has to react in the same frame and not some time later.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "NoNet") << "from " << watching;
  }
}

TEST_F(ConnectivityTest, ScreensWithoutAWatchStayPut) {
  OpenScene(Shell::Scenes::kLogout);
  Frames(1);
  DropNetwork();
  // More frames than a watching screen needs, so a slower reaction would show as well.
  Frames(3);
  EXPECT_EQ(ActiveScene(), "Logout");
}

TEST_F(ConnectivityTest, RetryAppearsOnlyAfterACheckSawANetworkAndLeadsToThePortal) {
  // The network is down before the screen opens, so the button has no reason to show.
  DropNetwork();
  OpenScene(Shell::Scenes::kNoNet);
  Frames(1);
  auto* screen = engine::FindObjectOfType<Shell::NoNet>();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->Retry->ActiveSelf());

  screen->NetChk();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "NoNet");
  // Looked up again after the check instead of reusing the pointer from before it, since the
  // screen may have been built anew.
  screen = engine::FindObjectOfType<Shell::NoNet>();
  EXPECT_FALSE(screen->Retry->ActiveSelf());

  engine::Application::SetReachabilityOverride(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  screen->NetChk();
  screen->NetChk();  // a second check binds the button once
  ASSERT_TRUE(screen->Retry->ActiveSelf());
  engine::Button* retry = screen->Retry->GetComponent<engine::Button>();
  // Two handlers would run the way back to the portal twice on one press.
  EXPECT_EQ(retry->onClick.Count(), 1u);
  retry->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "Portal");
}

TEST_F(ConnectivityTest, AnUnknownGameKeyLeavesTheLoaderSpinning) {
  // The key names no game, so the loader finds no scene to go on to.
  engine::Prefs::SetString(Shell::Keys::kScean, "no-such-game");
  OpenScene(Shell::Scenes::kGameLoader);
  Frames(1);
  engine::GameObject* logo = engine::GameObject::Find("Logo");
  ASSERT_TRUE(logo);
  const float before = logo->GetTransform().EulerAngles().z;
  // The frames let the logo turn visibly while the scene must stay the same, with no error screen
  // and no return to the portal.
  Frames(10);
  EXPECT_EQ(ActiveScene(), "1");
  EXPECT_NE(logo->GetTransform().EulerAngles().z, before);
}
