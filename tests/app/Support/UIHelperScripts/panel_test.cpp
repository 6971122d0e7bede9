/*
 * Drives Vantor_UIPanel through fades, the screen stack, back buttons, toggles, child collection
 * and visibility checks. A typical test adds a panel to the canvas, runs kFadeFrames so that its
 * start state settles, and then acts and checks again. Callback order is read from the shared
 * journal, so the moment at which a test starts recording decides which callbacks it sees. Panels
 * that depend on their parents or children are made inside one InOneBuild call.
 */
#include <algorithm>
#include <ostream>

#include "app/Games/Shared/StackManager.h"
#include "app/Support/UIHelperScripts/Vantor_UIViewController.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/app/Support/UIHelperScripts/UiFixture.h"

namespace {

using Support::UIHelperScripts::UIType;
using Support::UIHelperScripts::Vantor_UIPanel;
using Support::UIHelperScripts::Vantor_UIViewController;
using ui_testing::UiTest;
using Strings = std::vector<std::string>;

class PanelTest : public UiTest {
 protected:
  // This helper hides the inherited check of the same name, which is why the tests write
  // UiTest::Hidden(panel) in full.
  Vantor_UIPanel& Hidden(const std::string& name = "Panel") {
    return AddPanel(Canvas(), name, [](Vantor_UIPanel& p) { p.isActiveOnStart = false; });
  }
};

TEST_F(PanelTest, HiddenAtStartRaisesItsDeactivationCallbacksOnce) {
  // Recording begins in the setup callback because the callbacks under test come from the panel's
  // own start. After AddPanel returns it could be too late to catch them.
  Vantor_UIPanel& panel = AddPanel(Canvas(), "Panel", [this](Vantor_UIPanel& p) {
    p.isActiveOnStart = false;
    Record(p);
  });
  // The panel is transparent before any frame has run, so it does not flash up at the start.
  EXPECT_EQ(Alpha(panel), 0);
  Frames(kFadeFrames);
  EXPECT_TRUE(UiTest::Hidden(panel));
  EXPECT_EQ(journal, (Strings{"Panel.CallBackOnReadyToDeactivate", "Panel.OnReadyToDeactivate",
                              "Panel.CallBackOnDeactivate", "Panel.OnDeactivate"}));
}

TEST_F(PanelTest, FadeInTakesInputOnlyOnceItHasEnded) {
  Vantor_UIPanel& panel = Hidden();
  Frames(kFadeFrames);
  // Recording starts after the initial hide has settled, which keeps its deactivation callbacks
  // out of the journal.
  Record(panel);
  panel.ActivatePanel();
  // Two frames land inside the fade: the ready callbacks have run, alpha lies between 0 and 1, and
  // OnActivate is still to come.
  Frames(2);
  EXPECT_EQ(journal, (Strings{"Panel.CallBackOnReadyToActivate", "Panel.OnReadyToActivate"}));
  EXPECT_GT(Alpha(panel), 0);
  EXPECT_LT(Alpha(panel), 1);
  EXPECT_FALSE(TakesInput(panel));
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(journal, (Strings{"Panel.CallBackOnReadyToActivate", "Panel.OnReadyToActivate",
                              "Panel.CallBackOnActivate", "Panel.OnActivate"}));
}

TEST_F(PanelTest, FadeOutDropsInputAtOnceAndEndsHidden) {
  Vantor_UIPanel& panel = AddPanel(Canvas(), "Panel");
  Frames(kFadeFrames);
  ASSERT_TRUE(Shown(panel));
  Record(panel);
  panel.DeactivatePanel();
  // Part way through the fade-out, input is already off while the panel still counts as visible.
  // The second pair of callbacks waits for the end of the fade.
  Frames(2);
  EXPECT_FALSE(TakesInput(panel));
  EXPECT_GT(Alpha(panel), 0);
  EXPECT_TRUE(panel.IsVisible);
  Frames(kFadeFrames);
  EXPECT_TRUE(UiTest::Hidden(panel));
  EXPECT_EQ(journal, (Strings{"Panel.CallBackOnReadyToDeactivate", "Panel.OnReadyToDeactivate",
                              "Panel.CallBackOnDeactivate", "Panel.OnDeactivate"}));
}

TEST_F(PanelTest, DeactivatingRightAfterActivatingCancelsTheActivation) {
  Vantor_UIPanel& panel = Hidden();
  Frames(kFadeFrames);
  Record(panel);
  panel.ActivatePanel();
  // No frame runs between the two calls, so the activation is dropped before it raises even
  // OnReadyToActivate. That callback would be counted below if ActivatePanel raised it directly.
  panel.DeactivatePanel();
  Frames(kFadeFrames);
  EXPECT_TRUE(UiTest::Hidden(panel));
  EXPECT_EQ(std::ranges::count(journal, "Panel.OnActivate"), 0);
  EXPECT_EQ(std::ranges::count(journal, "Panel.OnReadyToActivate"), 0);
  EXPECT_EQ(std::ranges::count(journal, "Panel.OnDeactivate"), 1);
}

TEST_F(PanelTest, FadesInRealTimeWhileTheGameIsStopped) {
  Vantor_UIPanel& panel = Hidden();
  Frames(kFadeFrames);
  // A time scale of 0 stops game time, so the fade can finish only if it counts real time. With a
  // fade of 0.5 seconds, 0.4 is too early and 0.6 is enough.
  engine::Time::SetTimeScale(0);
  panel.FadeInTime = 0.5f;
  panel.ActivatePanel();
  Engine().RunSeconds(0.4);
  EXPECT_LT(Alpha(panel), 1);
  Engine().RunSeconds(0.2);
  EXPECT_TRUE(Shown(panel));
}

TEST_F(PanelTest, ShowingGoesThroughTheScreenStackAndCanSwitchTheObjectOff) {
  Vantor_UIPanel& first = AddPanel(Canvas(), "First", [](Vantor_UIPanel& p) {
    p.isActiveOnStart = false;
    p.DisableObjectOnDeactivation = true;
  });
  // Added after First so that First is not the last sibling. Without it the sibling check below
  // would pass even if ActivatePanel moved nothing.
  AddPanel(Canvas(), "Second");
  auto& screens = Games::Shared::StackManager::Instance()->screenStack;
  Frames(kFadeFrames);
  EXPECT_FALSE(first.GetGameObject().ActiveSelf());
  EXPECT_EQ(std::ranges::count(screens, "First"), 0);

  first.ActivatePanel();
  // No frame has run since ActivatePanel, so the object is switched on, moved last and put on the
  // screen stack within the call.
  EXPECT_TRUE(first.GetGameObject().ActiveSelf());
  EXPECT_EQ(first.GetTransform().GetSiblingIndex(), Canvas().GetTransform().ChildCount() - 1);
  EXPECT_EQ(std::ranges::count(screens, "First"), 1);
  Frames(kFadeFrames);
  first.DeactivatePanel();
  // With DisableObjectOnDeactivation one frame is enough: the object goes off without waiting for
  // kFadeFrames.
  Frames(1);
  EXPECT_FALSE(first.GetGameObject().ActiveSelf());
  EXPECT_EQ(std::ranges::count(screens, "First"), 0);
}

// The two flags and the way of closing are the input. The last two fields are the expected
// outcome.
struct BackCase {
  const char* name;
  bool destroyOnBack;
  bool disableOnBack;
  bool byBackButton;
  bool destroyed;
  int deactivations;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BackCase. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const BackCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelBackTest : public PanelTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PanelBackTest, BackButtonDeactivatesThroughTheControllerWithTheBackOnlyFlags) {
  const BackCase& c = GetParam();
  engine::GameObject& back = *engine::GameObject::Create("Back");
  auto* button = back.AddComponent<engine::Button>();
  int earlierListener = 0;
  // Added before the panel is given the button. The count must still be 0 after a press, which
  // shows that the panel replaces existing listeners instead of adding to them.
  button->onClick.Add([&] { ++earlierListener; });
  Vantor_UIPanel& panel = AddPanel(Canvas(), "Panel", [&](Vantor_UIPanel& p) {
    p.DestroyOnBack = c.destroyOnBack;
    p.DisableOnBack = c.disableOnBack;
    p.BackButtons.push_back(button);
  });
  // Opened through the controller so that its stack holds an entry for the back button to close.
  panel.ViewController().Activate(&panel, UIType::NormalView);
  Frames(kFadeFrames);
  int deactivations = 0;
  panel.OnDeactivate.Add([&] { ++deactivations; });
  // The panel may be destroyed below, after which the reference must not be used. The Ref can
  // still be asked.
  const engine::Ref<Vantor_UIPanel> alive = &panel;

  if (c.byBackButton) {
    button->onClick.Invoke();
  } else {
    panel.DeactivatePanel();
  }
  // Long enough for a second deactivation to follow the first, as the DisableOnBackPressed case
  // expects.
  Frames(3 * kFadeFrames);
  EXPECT_EQ(!alive, c.destroyed);
  EXPECT_EQ(deactivations, c.deactivations);
  EXPECT_EQ(earlierListener, 0);
  // The controller sits on the canvas, so it must outlive a panel that is destroyed.
  EXPECT_NE(Canvas().GetComponent<Vantor_UIViewController>(), nullptr);
}

// The pairs differ only in byBackButton, so they show that the flags act on a press alone.
// DestroyOnBack destroys the panel when pressed but not by code, and DisableOnBack gives 2
// deactivations when pressed but 1 by code.
INSTANTIATE_TEST_SUITE_P(
    Flags, PanelBackTest,
    ::testing::Values(BackCase{"DestroyOnBackPressed", true, false, true, true, 1},
                      BackCase{"DestroyOnBackByCode", true, false, false, false, 1},
                      BackCase{"DisableOnBackPressed", false, true, true, false, 2},
                      BackCase{"DisableOnBackByCode", false, true, false, false, 1},
                      BackCase{"PlainBackPressed", false, false, true, false, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PanelTest, FollowsAToggleEitherWayAndSwitchesOnItsOwn) {
  Vantor_UIPanel& panel = AddPanel(Canvas(), "Panel", [](Vantor_UIPanel& p) {
    p.isActiveOnStart = false;
    p.isToggle = true;
  });
  engine::Toggle* toggle = panel.GetToggle();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(panel.GetComponent<engine::Toggle>(), toggle);
  // Puts the toggle in a known off state without raising the event, so that SetIsOn(true) below is
  // a real change.
  toggle->SetIsOnWithoutNotify(false);
  toggle->onValueChanged.Add([&](bool on) { panel.OnToggle(on); });
  Frames(kFadeFrames);

  toggle->SetIsOn(true);
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(panel));
  // The opposite handler inverts its argument, so true hides the panel.
  panel.OnToggleOpposite(true);
  Frames(kFadeFrames);
  EXPECT_TRUE(UiTest::Hidden(panel));
  // Takes no value and flips the panel's current state, from hidden to shown here and back again
  // on the next call.
  panel.OnToggleSwitch();
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(panel));
  panel.OnToggleSwitch();
  Frames(kFadeFrames);
  EXPECT_TRUE(UiTest::Hidden(panel));
}

TEST_F(PanelTest, OwnsAButtonOrToggleOnlyWhenFlagged) {
  Vantor_UIPanel& plain = AddPanel(Canvas(), "Plain");
  Vantor_UIPanel& button =
      AddPanel(Canvas(), "Button", [](Vantor_UIPanel& p) { p.isButton = true; });
  EXPECT_EQ(plain.GetButton(), nullptr);
  EXPECT_EQ(plain.GetToggle(), nullptr);
  // Without the flag the component is not even added, so the getter is not merely hiding it.
  EXPECT_EQ(plain.GetComponent<engine::Button>(), nullptr);
  ASSERT_NE(button.GetButton(), nullptr);
  EXPECT_EQ(button.GetButton(), button.GetComponent<engine::Button>());
  EXPECT_EQ(button.GetToggle(), nullptr);
}

TEST_F(PanelTest, ChildPanelsAreCollectedInOrderDownToTheFirstPlainObject) {
  Vantor_UIPanel *top, *a, *a1, *b;
  InOneBuild([&] {
    top = &AddPanel(Canvas(), "Top");
    a = &AddPanel(top->GetGameObject(), "A");
    a1 = &AddPanel(a->GetGameObject(), "A1");
    engine::GameObject& plain = *engine::GameObject::Create("Plain");
    plain.GetTransform().SetParent(&top->GetTransform(), false);
    // A panel below an object that is not a panel. The search stops at Plain, so this one must be
    // missing from the cache.
    AddPanel(plain, "UnderPlain");
    b = &AddPanel(top->GetGameObject(), "B");
  });
  std::vector<Vantor_UIPanel*> cached;
  for (const auto& panel : top->ChildUIPanelCache) cached.push_back(panel.Get());
  // The order is depth first: A1 comes straight after its parent A and before A's sibling B.
  EXPECT_EQ(cached, (std::vector<Vantor_UIPanel*>{a, a1, b}));
  EXPECT_FALSE(top->isDirty);
}

class Watched : public Vantor_UIPanel {
 public:
  // Must be set in the setup callback, because the overrides use it without a null check.
  std::vector<std::string>* journal = nullptr;
  void OnVisible() override { journal->push_back(GetName() + ".OnVisible"); }
  void OnInvisible() override { journal->push_back(GetName() + ".OnInvisible"); }
};

TEST_F(PanelTest, VisibilityCheckTellsChildrenFirstThenItself) {
  auto watch = [this](Watched& p) {
    p.journal = &journal;
    p.OnBecomeVisible = [this, &p] { journal.push_back(p.GetName() + ".OnBecomeVisible"); };
    p.OnBecomeInvisible = [this, &p] { journal.push_back(p.GetName() + ".OnBecomeInvisible"); };
  };
  Watched* made = nullptr;
  InOneBuild([&] {
    made = &AddPanel<Watched>(Canvas(), "Panel", [&](Watched& p) {
      watch(p);
      // Set on the parent alone. The child gets its calls through the parent's check.
      p.CheckForVisiblity = true;
    });
    AddPanel<Watched>(made->GetGameObject(), "Child", watch);
  });
  Watched& panel = *made;
  Frames(kFadeFrames);
  // The order within each pair differs: the child's callback comes before its override, while the
  // checking panel runs its own override first.
  EXPECT_EQ(journal, (Strings{"Child.OnBecomeVisible", "Child.OnVisible", "Panel.OnVisible",
                              "Panel.OnBecomeVisible"}));

  journal.clear();
  // Far enough to leave the screen. The child moves with its parent, so both are told.
  engine::RectTransform::Ensure(panel.GetGameObject()).SetAnchoredPosition({5000, 0});
  Frames(2);
  EXPECT_EQ(journal, (Strings{"Child.OnBecomeInvisible", "Child.OnInvisible", "Panel.OnInvisible",
                              "Panel.OnBecomeInvisible"}));
  EXPECT_FALSE(panel.IsVisible);
}

TEST_F(PanelTest, AFadedOutPanelCountsAsOnScreenOnlyWhenBoundsAloneDecide) {
  for (const bool boundsOnly : {false, true}) {
    Vantor_UIPanel& panel = AddPanel(Canvas(), "Panel", [&](Vantor_UIPanel& p) {
      p.isActiveOnStart = false;
      p.CheckForVisiblity = true;
      p.CheckOnlyBoundsVisibility = boundsOnly;
    });
    Frames(kFadeFrames);
    // The panel has faded out but lies within the screen, so the expected value equals the flag:
    // false when alpha counts, true when bounds alone decide.
    EXPECT_EQ(panel.IsVisible, boundsOnly) << "bounds only: " << boundsOnly;
  }
}

TEST_F(PanelTest, MovementAndAlphaChangesAreReportedOncePerChange) {
  Vantor_UIPanel& panel =
      AddPanel(Canvas(), "Panel", [](Vantor_UIPanel& p) { p.isActiveOnStart = false; });
  EXPECT_FALSE(panel.IsMoving());
  EXPECT_FALSE(panel.HasAlphaChanged());
  panel.GetTransform().Translate({10, 0, 0});
  // The panel starts at alpha 0, so 0.5 is a change. No frame runs between the queries below, so
  // each true answer itself resets the check for the next call.
  panel.GetCanvasGroup().SetAlpha(0.5f);
  EXPECT_TRUE(panel.IsMoving());
  EXPECT_FALSE(panel.IsMoving());
  EXPECT_TRUE(panel.HasAlphaChanged());
  EXPECT_FALSE(panel.HasAlphaChanged());
}

}  // namespace
