// The shell around the board: the first board of a visit, the screen stack and its back rules,
// pop-up screens, the back key, the button gate and the scene singleton.
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "app/Games/BlockPuzzle/InputManager.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/PopupAnimation.h"
#include "engine/app/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/Games/BlockPuzzle/BlockPuzzleTest.h"

using namespace blockpuzzle_testing;
using Games::Shared::ExtentionMethods;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each test starts with the board already entered and "GamePlay" at the bottom of the stack.
class ScreenStackTest : public BlockPuzzleTest {
 protected:
  ScreenStackTest() { Enter(); }
  // Finds a screen through the stack's own references, so a hidden one is found too; an unknown
  // name throws, which fails the test with that name.
  static engine::GameObject& Screen(const std::string& name) {
    StackManager& stack = Stack();
    for (const auto* screen : {&stack.mainMenu, &stack.selectModeScreen, &stack.pauseSceen,
                               &stack.gameOverScreen, &stack.quitConfirmGameScreen}) {
      if ((*screen)->GetName() == name) return **screen;
    }
    throw std::invalid_argument("no screen " + name);
  }
};

TEST_F(ScreenStackTest, AVisitStartsOnATimedBoardOnceTheStartCoverHasGone) {
  EXPECT_EQ(Games::BlockPuzzle::GameController::gameMode, Games::BlockPuzzle::GameMode::TIMED);
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
  // The stack manager's own object is inactive by now, yet the stack goes on working through it.
  EXPECT_FALSE(Stack().GetGameObject().ActiveSelf());
  EXPECT_TRUE(Board()->blockTimer->GetGameObject().ActiveSelf());
  EXPECT_EQ(Offered().size(), 3u);
}

TEST_F(ScreenStackTest, AScreenShownTwiceIsRecordedOnceAndHidingAnUnshownOneChangesNothing) {
  engine::GameObject& pause = Screen("Paused");
  ExtentionMethods::Activate(pause);
  ExtentionMethods::Activate(pause);
  ExtentionMethods::Deactivate(Screen("GameOver"));
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay", "Paused"));
  EXPECT_EQ(Stack().Peek(), "Paused");
  // The screen shown last becomes the last child, which puts it in front of its siblings.
  EXPECT_EQ(pause.GetTransform().GetSiblingIndex(),
            pause.GetTransform().GetParent()->ChildCount() - 1);
  Stack().Pop("Paused");
  Stack().Pop("GamePlay");
  // An empty stack answers with an empty name, so callers need no separate check before peeking.
  EXPECT_EQ(Stack().Peek(), "");
}

TEST_F(ScreenStackTest, BackFollowsTheRuleOfTheScreenNamedExactly) {
  // Each case opens the screens of shownBefore over "GamePlay" and then asks for back under the
  // given name. "Shop" and "paused" match no rule, the second by its case alone, so the open pause
  // screen stays; back on "GameOver" puts the main screen in its place.
  struct Case {
    const char* screen;
    std::vector<std::string> shownBefore;
    std::vector<std::string> stackAfter;
  } cases[] = {
      {"GamePlay", {}, {"GamePlay", "Paused"}},
      {"Paused", {"Paused"}, {"GamePlay"}},
      {"Quit-Confirm-Game", {"Quit-Confirm-Game"}, {"GamePlay"}},
      {"SelectMode", {"SelectMode"}, {"GamePlay"}},
      {"MainScreen", {"MainScreen"}, {"GamePlay", "MainScreen", "Quit-Confirm-Game"}},
      {"GameOver", {"GameOver"}, {"GamePlay", "MainScreen"}},
      {"Shop", {"Paused"}, {"GamePlay", "Paused"}},
      {"paused", {"Paused"}, {"GamePlay", "Paused"}},
      {"Nowhere", {}, {"GamePlay"}},
  };
  for (const Case& c : cases) {
    for (const std::string& name : c.shownBefore) ExtentionMethods::Activate(Screen(name));
    Stack().ProcessBackButton(c.screen);
    // A closing pop-up stays active until its animation is over, so the active flags are only
    // worth checking after this wait.
    Engine().RunSeconds(0.3);
    EXPECT_THAT(Stack().screenStack, ElementsAreArray(c.stackAfter)) << c.screen;
    for (const std::string name :
         {"MainScreen", "SelectMode", "Paused", "GameOver", "Quit-Confirm-Game"}) {
      const bool listed =
          std::find(c.stackAfter.begin(), c.stackAfter.end(), name) != c.stackAfter.end();
      EXPECT_EQ(Screen(name).ActiveSelf(), listed) << c.screen << ": " << name;
      // Closing whatever the case left open brings the stack back to "GamePlay" alone for the next
      // case, and the wait after the loop lets those pop-ups finish.
      if (listed) ExtentionMethods::Deactivate(Screen(name));
    }
    Engine().RunSeconds(0.3);
  }
}

TEST_F(ScreenStackTest, APopUpOpensOnTheNextFrameAndIsHiddenOnlyOnceItHasClosed) {
  engine::GameObject& pause = Screen("Paused");
  auto* popup = pause.GetComponent<Games::Shared::PopupAnimation>();
  ExtentionMethods::Activate(pause);
  // Activating only shows the object; the animator has not been told to open until a frame has
  // run.
  EXPECT_NE(popup->PopupAnimator->CurrentState(), "Open");
  Frames(2);
  EXPECT_EQ(popup->PopupAnimator->CurrentState(), "Open");
  EXPECT_EQ(popup->BlackLayFadeAnimator->CurrentState(), "FadeIn");
  ExtentionMethods::Deactivate(pause);
  // The stack forgets the screen at once, while its object stays active for the closing animation:
  // still there after 0.1 seconds, gone after 0.25.
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
  Engine().RunSeconds(0.1);
  EXPECT_TRUE(pause.ActiveSelf());
  EXPECT_EQ(popup->PopupAnimator->CurrentState(), "Close");
  Engine().RunSeconds(0.15);
  EXPECT_FALSE(pause.ActiveSelf());
}

TEST_F(ScreenStackTest, AMissingScreenTemplateLogsAnErrorAndShowsNothing) {
  // The failed spawn returns null and leaves the stack as it was, so back still acts on the board.
  EXPECT_EQ(Stack().SpawnUIScreen("Shop"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("No screen template named Shop"));
  EXPECT_THAT(Stack().screenStack, ElementsAre("GamePlay"));
}

TEST_F(ScreenStackTest, TheBackKeyAsksBeforeLeavingAndStayGoesBackToTheBoard) {
  PressBack();
  EXPECT_TRUE(engine::Log::Contains("exit"));
  EXPECT_EQ(Stack().Peek(), "Quit-Confirm-Game");
  Tap("No");
  EXPECT_EQ(Stack().Peek(), "GamePlay");
  EXPECT_FALSE(Screen("Quit-Confirm-Game").ActiveSelf());
  // Asking alone must not leave the scene; the hand-back belongs to the "Yes" answer.
  EXPECT_EQ(ActiveScene(), "blockpuzzle");
}

TEST_F(ScreenStackTest, TheButtonGateLetsOnePressThroughAQuarterSecond) {
  auto& gate = *Games::BlockPuzzle::InputManager::Instance();
  // canInput() is more than a question: a call that passes also shuts the gate and turns the event
  // system off for a quarter of a second.
  EXPECT_TRUE(gate.canInput());
  EXPECT_FALSE(gate.canInput());
  EXPECT_FALSE(engine::EventSystem::Current().IsEnabled());
  Engine().RunSeconds(0.2);
  // A refused call must not prolong the wait. If it did, the gate would stay shut until 0.45
  // seconds, and the checks at 0.3 would fail.
  EXPECT_FALSE(gate.canInput());
  Engine().RunSeconds(0.1);
  EXPECT_TRUE(engine::EventSystem::Current().IsEnabled());
  // With false as its second argument the call passes without shutting the gate, so the call right
  // after it passes too.
  EXPECT_TRUE(gate.canInput(0.25f, false));
  EXPECT_TRUE(gate.canInput());
}

namespace {

// A type that no scene holds, so the first Instance() has to make the object itself.
class Probe : public Games::Shared::Singleton<Probe> {};

}  // namespace

TEST_F(ScreenStackTest, TheSingletonIsFoundOrMadeAndASecondOneRemovesItsOwnObject) {
  Probe* made = Probe::Instance();
  EXPECT_EQ(made->GetGameObject().GetName(), "Controller");
  EXPECT_EQ(Probe::Instance(), made);

  // A Ref, since the object is expected to destroy itself and a plain pointer could not show that.
  const engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second Stack");
  second->AddComponent<StackManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(StackManager::Instance()->GetGameObject().GetName(), "StackManager");
}

TEST_F(ScreenStackTest, TheControllerKnowsTheNetworkAndQuitsHalfASecondAfterAsking) {
  using Reachability = engine::NetworkReachability;
  const std::pair<Reachability, bool> cases[] = {
      {Reachability::NotReachable, false},
      {Reachability::ReachableViaCarrierDataNetwork, true},
      {Reachability::ReachableViaLocalAreaNetwork, true}};
  for (const auto& [reachability, available] : cases) {
    // Either kind of connection counts as available; only NotReachable does not.
    engine::Application::SetReachabilityOverride(reachability);
    EXPECT_EQ(Games::BlockPuzzle::GameController::isInternetAvailable(), available);
  }
  Games::BlockPuzzle::GameController::Instance()->QuitGame();
  // The checks at 0.4 and 0.6 seconds bracket the half-second delay.
  Engine().RunSeconds(0.4);
  EXPECT_FALSE(Engine().QuitRequested());
  Engine().RunSeconds(0.2);
  EXPECT_TRUE(Engine().QuitRequested());
}

class TallScreenTest : public BlockPuzzleTest {};

TEST_F(TallScreenTest, OnAScreenTallerThanOnePointEightSixTheCanvasFitsItsWidth) {
  // Only the height changes between the two cases. A match of 0.5 weighs width and height alike,
  // and 0 goes by the width alone.
  for (const auto& [height, match] : {std::pair(960, 0.5f), std::pair(1200, 0.0f)}) {
    engine::EngineOptions options;
    options.application.screenHeight = height;
    // The screen size is a start option, so each height needs a new engine and the scene entered
    // again.
    RestartEngine(options);
    Enter();
    const auto* scaler = engine::GameObject::Find("UICanvas")->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), match) << height;
  }
}

TEST_F(ScreenStackTest, APanelShownOnAnotherScreenMakesAStackButNoBoard) {
  Engine().Scenes().AddBuildScene("Elsewhere",
                                  [](engine::Scene&) { engine::GameObject::Create("Panel"); });
  engine::SceneManager::LoadScene("Elsewhere");
  Frames(1);
  // Activating any object goes through the stack, so a stack manager appears even in a scene that
  // had none.
  ExtentionMethods::Activate(*engine::GameObject::Find("Panel"));
  // Leaves time for a board that would come with a delay, so that its absence below means
  // something.
  Engine().RunSeconds(0.5);
  EXPECT_NE(engine::FindObjectOfType<StackManager>(), nullptr);
  EXPECT_EQ(Board(), nullptr) << "the board's template is still known from the visit before";
}
