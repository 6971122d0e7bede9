/*
 * Runs scripted steps on a view controller and compares its stack, the panels on show and the
 * reported landings with a table of cases. Each step opens a panel as a base, normal or stacked
 * view, or closes something, and its fade ends before the next step begins. Separate tests cover
 * the log messages, the activation callback and the equality of stack entries.
 */
#include <ostream>
#include <unordered_set>

#include "app/Support/UIHelperScripts/Vantor_UIViewController.h"
#include "engine/core/Log.h"
#include "tests/app/Support/UIHelperScripts/UiFixture.h"

namespace {

using Support::UIHelperScripts::UIType;
using Support::UIHelperScripts::Vantor_UIPanel;
using Support::UIHelperScripts::Vantor_UIViewController;
using ui_testing::UiTest;

// One step on the controller: open panel A, B or C as a view kind, or Back, ShowBaseView, Flush.
struct Step {
  char panel;  // 'A'..'C' to activate; 'b' Back, 's' ShowBaseView, 'f' Flush
  // Read only when a panel is activated. Back, ShowBaseView and Flush ignore it.
  UIType type = UIType::NormalView;
};

struct StackCase {
  const char* name;
  std::vector<Step> steps;
  std::string stack;  // panels bottom to top
  std::string shown;  // panels fully shown, in A-B-C order
  // The argument of each OnLandedOnLastPanel call, in order. In these cases opening a base view
  // reports true, and opening a normal or stacked one reports false.
  std::vector<bool> landed;
};

void PrintTo(const StackCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr UIType kStacked = UIType::StackedView;
constexpr UIType kNormal = UIType::NormalView;
constexpr UIType kBase = UIType::BaseView;

class ViewControllerTest : public UiTest, public ::testing::WithParamInterface<StackCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B", "C"}) {
      panels.push_back(
          &AddPanel(Canvas(), name, [](Vantor_UIPanel& p) { p.isActiveOnStart = false; }));
    }
    // The three panels share one canvas and so one controller, which means that any of them can
    // supply it.
    controller = &panels.front()->ViewController();
    controller->OnLandedOnLastPanel = [this](bool last) { landed.push_back(last); };
    // Lets the panels finish their initial hide, so that the first step starts with none on show.
    Frames(kFadeFrames);
  }
  void Run(const Step& step) {
    switch (step.panel) {
      case 'b':
        controller->Back();
        break;
      case 's':
        controller->ShowBaseView();
        break;
      case 'f':
        controller->Flush();
        break;
      default:
        // Turns the letter into an index, so A gives 0 and C gives 2. Other letters than those
        // listed at Step would fall outside the vector.
        controller->Activate(panels[static_cast<std::size_t>(step.panel - 'A')], step.type);
    }
    Frames(kFadeFrames);
  }
  std::string Stack() const {
    std::string names;
    for (const auto& entry : controller->mPanelStack) names += entry.mPanel->GetName();
    return names;
  }
  std::string ShownPanels() {
    std::string names;
    // Follows the order of creation, not of the stack, so a stack of BA with both on show still
    // reads AB.
    for (Vantor_UIPanel* panel : panels)
      if (Shown(*panel)) names += panel->GetName();
    return names;
  }

  std::vector<Vantor_UIPanel*> panels;
  Vantor_UIViewController* controller = nullptr;
  std::vector<bool> landed;
};

TEST_P(ViewControllerTest, StackAndBackFollowTheViewKinds) {
  const StackCase& c = GetParam();
  for (const Step& step : c.steps) Run(step);
  EXPECT_EQ(Stack(), c.stack);
  EXPECT_EQ(ShownPanels(), c.shown);
  EXPECT_EQ(landed, c.landed);
}

// Back from a stacked view reports true when one panel is left. With A as base and B stacked, the
// steps report true, false and then true. With C stacked on top as well, Back leaves two panels
// and reports false. Flush, and Back on a base view, add no entry, so those lists are one shorter
// than their steps. A lower panel that is opened again moves to the top with its new kind and is
// not added twice.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ViewControllerTest,
    ::testing::Values(
        StackCase{"NormalHidesThePanelBelow", {{'A'}, {'B'}}, "AB", "B", {false, false}},
        StackCase{"BackFromNormalShowsThePanelBelowAgain",
                  {{'A'}, {'B'}, {'b'}},
                  "A",
                  "A",
                  {false, false, false}},
        StackCase{"BackFromNormalOntoTheOnlyBaseLands",
                  {{'A', kBase}, {'B'}, {'b'}},
                  "A",
                  "A",
                  {true, false, true}},
        StackCase{"BackFromTheLastNormalCallsNothing", {{'A'}, {'b'}}, "", "", {false}},
        StackCase{"StackedLeavesTheBaseShownAndBackLands",
                  {{'A', kBase}, {'B', kStacked}, {'b'}},
                  "A",
                  "A",
                  {true, false, true}},
        StackCase{"BackFromStackedAboveTwoDoesNotLand",
                  {{'A', kBase}, {'B', kStacked}, {'C', kStacked}, {'b'}},
                  "AB",
                  "AB",
                  {true, false, false, false}},
        StackCase{"BackOnABaseFlushesEverything",
                  {{'A', kStacked}, {'B', kBase}, {'b'}},
                  "",
                  "",
                  {false, true}},
        StackCase{"TheTopPanelAgainDoesNothing", {{'A'}, {'A', kBase}}, "A", "A", {false}},
        StackCase{"ALowerPanelMovesToTheTopWithItsNewKind",
                  {{'A', kBase}, {'B', kStacked}, {'A', kStacked}, {'b'}},
                  "B",
                  "B",
                  {true, false, false, true}},
        StackCase{"ShowBaseViewClosesEverythingAboveTheBase",
                  {{'A', kBase}, {'B', kStacked}, {'C', kStacked}, {'s'}},
                  "A",
                  "A",
                  {true, false, false, true}},
        StackCase{"FlushClosesEverything",
                  {{'A', kBase}, {'B', kStacked}, {'f'}},
                  "",
                  "",
                  {true, false}}),
    [](const auto& test) { return std::string(test.param.name); });

// A plain fixture for tests that take no StackCase.
class ViewControllerLogTest : public UiTest {};

TEST_F(ViewControllerLogTest, BackNamesWhatItClosed) {
  Vantor_UIPanel& a = AddPanel(Canvas(), "A");
  Vantor_UIPanel& b = AddPanel(Canvas(), "B");
  Vantor_UIPanel& c = AddPanel(Canvas(), "C");
  Vantor_UIViewController& controller = a.ViewController();
  controller.Activate(&a, kBase);
  controller.Activate(&b, kNormal);
  // The stack is now base, normal, stacked from bottom to top, so three Back calls meet the kinds
  // in reverse and each logs a different line.
  controller.Activate(&c, kStacked);
  for (const char* line :
       {"Deactivated Stacked Panel", "Deactivated A Normal View", "Flushing All Views"}) {
    controller.Back();
    EXPECT_TRUE(engine::Log::Contains(line)) << line;
  }
  // Back on an empty stack must do nothing.
  controller.Back();
  EXPECT_TRUE(controller.mPanelStack.empty());
}

TEST_F(ViewControllerLogTest, CallbackRunsAfterActivationButNotForTheTopPanel) {
  Vantor_UIPanel& a = AddPanel(Canvas(), "A");
  Vantor_UIViewController& controller = a.ViewController();
  int calls = 0;
  controller.Activate(&a, kNormal, [&] { ++calls; });
  // The panel is already on top, so this call ends early and skips its callback. No frame runs
  // before the check, so the first callback must have come from within Activate.
  controller.Activate(&a, kNormal, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(ViewControllerLogTest, EntriesAreTheSameViewWhenTheyHoldTheSamePanel) {
  Vantor_UIPanel& a = AddPanel(Canvas(), "A");
  Vantor_UIPanel& b = AddPanel(Canvas(), "B");
  using Info = Vantor_UIViewController::ViewInformation;
  // Two entries hold panel a under different kinds and count as one, which leaves 2. For that, the
  // hash as well as the comparison must ignore the kind.
  const std::unordered_set<Info> views{Info(&a, kBase), Info(&a, kStacked), Info(&b, kBase)};
  EXPECT_EQ(views.size(), 2u);
  EXPECT_EQ(Info(&a, kBase), Info(&a, kNormal));
  EXPECT_FALSE(Info(&a, kBase) == Info(&b, kBase));
}

}  // namespace
