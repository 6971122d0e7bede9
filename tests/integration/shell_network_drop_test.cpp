// A network drop on a watching screen of the real road opens "NoNet" the next frame, even
// while the game loader or the hand-back is waiting on the network.
#include "app/Shell/GameScenes.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;

namespace {

constexpr const char* kGameKey = "drop-game";

}  // namespace

class ShellNetworkDropTest : public ShellTest {
 protected:
  static void SetUpTestSuite() {
    Shell::GameScenes::Add(kGameKey, [](engine::Scene&) { engine::GameObject::Create("Idle"); });
  }
  static void TearDownTestSuite() { Shell::GameScenes::Remove(kGameKey); }

  ShellNetworkDropTest() : ShellTest(Start::SignedInOnServer) {}
};

TEST_F(ShellNetworkDropTest, EachWatchingScreenOfTheRoadOpensNoNetTheNextFrame) {
  // Each case names the screen to stand on when the network goes and the step that leads there
  // from the portal.
  struct Case {
    const char* screen;
    std::function<void(ShellNetworkDropTest&)> reach;
  } cases[] = {
      {"Portal",
       [](ShellNetworkDropTest&) { engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex); }},
      {"1",
       [](ShellNetworkDropTest& test) {
         // Every pass opens the portal first, so the latest web view is the one that portal made.
         auto portal = test.Services().Headless().webViews.Latest();
         // Asks for a key this suite does not register, so no game scene of the suite takes over
         // from the loader before the drop.
         portal->PostMessage("loadgame~5~6~no-such-game");
       }},
      {"2",
       [](ShellNetworkDropTest&) { engine::SceneManager::LoadScene(Shell::Scenes::kHandBack); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The pass before ended with the network dropped; without this the portal would be loaded
    // while still offline.
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "Portal"; }, 5));
    c.reach(*this);
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == c.screen; }, 5));
    DropNetwork();
    // Exactly one frame, since the move to "NoNet" may not wait for a pending request to finish or
    // time out.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "NoNet");
  }
}
