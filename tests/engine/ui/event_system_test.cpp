/*
 * Checks which control receives a click when UI elements share a spot, and when none should. A
 * table-driven test pairs a front element with a full-screen button and varies sibling order,
 * canvas order, group flags and raycast targets. The other tests deal with press and release on
 * different controls, hits on child graphics, disabled parts, listener removal and pointer-over
 * queries. Input goes through the fixture's pointer helpers, and the button names in the journal
 * tell who was reached.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What the front element is: a Button that logs its name when clicked, or a Panel with just an
// Image, which can stop a click but logs nothing.
enum class Front { Button, Panel };
// Where the front element sits relative to the button behind it. The sibling values put both on
// one canvas; the canvas values give the front its own canvas with sorting order 1 or -1, against
// 0 for the back.
enum class Layer { LaterSibling, EarlierSibling, CanvasAbove, CanvasBelow };

// One arrangement and its expected outcome. interactable and blocksRaycasts matter just when group
// is true. A blocking group that is not interactable swallows the click, so nothing is logged; one
// that does not block lets it fall through to the button behind, whether or not it is
// interactable.
struct Overlap {
  const char* name;
  Front front;
  Layer layer;
  bool group;  // the front element carries a canvas group with the two flags below
  bool interactable;
  bool blocksRaycasts;
  bool frontTakesRaycasts;
  // Button names expected in the journal; empty means the click was stopped and no button ran.
  std::vector<std::string> clicked;
};

class OverlapTest : public ui_test::UiTest, public testing::WithParamInterface<Overlap> {};

}  // namespace

// A full-screen button "Behind" and, over the same spot, a front element.
INSTANTIATE_TEST_SUITE_P(Cases, OverlapTest,
                         testing::Values(Overlap{"LaterSiblingIsOnTop",
                                                 Front::Button,
                                                 Layer::LaterSibling,
                                                 false,
                                                 true,
                                                 true,
                                                 true,
                                                 {"Front"}},
                                         Overlap{"EarlierSiblingIsBelow",
                                                 Front::Button,
                                                 Layer::EarlierSibling,
                                                 false,
                                                 true,
                                                 true,
                                                 true,
                                                 {"Behind"}},
                                         Overlap{"HigherSortingOrderIsOnTop",
                                                 Front::Button,
                                                 Layer::CanvasAbove,
                                                 false,
                                                 true,
                                                 true,
                                                 true,
                                                 {"Front"}},
                                         Overlap{"LowerSortingOrderIsBelow",
                                                 Front::Button,
                                                 Layer::CanvasBelow,
                                                 false,
                                                 true,
                                                 true,
                                                 true,
                                                 {"Behind"}},
                                         Overlap{"BlockingPanelStopsTheClick",
                                                 Front::Panel,
                                                 Layer::CanvasAbove,
                                                 true,
                                                 true,
                                                 true,
                                                 true,
                                                 {}},
                                         Overlap{"NonBlockingGroupLetsItThrough",
                                                 Front::Panel,
                                                 Layer::CanvasAbove,
                                                 true,
                                                 true,
                                                 false,
                                                 true,
                                                 {"Behind"}},
                                         Overlap{"NonInteractableBlockingGroupClicksNothing",
                                                 Front::Button,
                                                 Layer::CanvasAbove,
                                                 true,
                                                 false,
                                                 true,
                                                 true,
                                                 {}},
                                         Overlap{"NonInteractableNonBlockingGroupLetsItThrough",
                                                 Front::Button,
                                                 Layer::CanvasAbove,
                                                 true,
                                                 false,
                                                 false,
                                                 true,
                                                 {"Behind"}},
                                         Overlap{"GraphicThatIsNoRaycastTargetLetsItThrough",
                                                 Front::Panel,
                                                 Layer::LaterSibling,
                                                 false,
                                                 true,
                                                 true,
                                                 false,
                                                 {"Behind"}}),
                         [](const testing::TestParamInfo<Overlap>& param) {
                           // GoogleTest puts this into the test's name, so names in the table must
                           // be unique and free of spaces and punctuation.
                           return param.param.name;
                         });

TEST_P(OverlapTest, ClickReachesTheTopmostControlItsGroupsAllow) {
  const Overlap& c = GetParam();
  Canvas* back = MakeCanvas("Back", 0);
  MakeButton("Behind", back->GetGameObject());
  // Stays the back canvas for the two sibling layers, so there the order among siblings decides.
  Canvas* own = back;
  if (c.layer == Layer::CanvasAbove || c.layer == Layer::CanvasBelow)
    own = MakeCanvas("Front canvas", c.layer == Layer::CanvasAbove ? 1 : -1);
  GameObject* front = nullptr;
  if (c.front == Front::Button) {
    front = &MakeButton("Front", own->GetGameObject())->GetGameObject();
  } else {
    front = &MakeRect("Front", own->GetGameObject(), {0, 0}, {1, 1}, {0, 0}).GetGameObject();
    front->AddComponent<Image>();
  }
  // Works for both kinds: MakeButton adds an Image too, so the lookup finds one.
  front->GetComponent<Image>()->SetRaycastTarget(c.frontTakesRaycasts);
  // The front element was created last and so sits on top; moving it to first place puts it under
  // Behind.
  if (c.layer == Layer::EarlierSibling) front->GetTransform().SetAsFirstSibling();
  if (c.group) {
    auto* group = front->AddComponent<CanvasGroup>();
    group->SetInteractable(c.interactable);
    group->SetBlocksRaycasts(c.blocksRaycasts);
  }

  Click({270, 480});
  EXPECT_EQ(journal, c.clicked);
}

class EventSystemTest : public ui_test::UiTest {};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameControl) {
  Canvas* canvas = MakeCanvas("Canvas");
  for (const char* name : {"Left", "Right"}) {
    // The first letter picks the half: Left spans x 0 to 270 and Right 270 to 540.
    RectTransform& half =
        MakeRect(std::string(name) + " half", canvas->GetGameObject(),
                 {name[0] == 'L' ? 0.0f : 0.5f, 0}, {name[0] == 'L' ? 0.5f : 1.0f, 1}, {0, 0});
    MakeButton(name, half.GetGameObject());
  }
  // Pressed in the left half and released in the right, so neither button gets both and neither is
  // clicked. The full click that follows proves that the right one does work.
  Press({100, 480});
  Release({400, 480});
  EXPECT_THAT(journal, IsEmpty());
  Click({400, 480});
  EXPECT_THAT(journal, ElementsAre("Right"));
}

TEST_F(EventSystemTest, ClickOnAChildGraphicReachesTheButtonAboveIt) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("Play", canvas->GetGameObject());
  // With the button's own image out of the way, the label is the one graphic that can be hit. It
  // covers x 245 to 295 and y 470 to 490, so the click at (270, 480) hits it and reaches the
  // button above; (100, 100) lies inside the button but hits no graphic.
  button->GetComponent<Image>()->SetRaycastTarget(false);
  MakeRect("Label", button->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20})
      .GetGameObject()
      .AddComponent<Image>();
  Click({270, 480});
  EXPECT_THAT(journal, ElementsAre("Play"));
  Click({100, 100});
  EXPECT_THAT(journal, ElementsAre("Play")) << "outside the label nothing takes the pointer";
}

TEST_F(EventSystemTest, NothingReachesControlsWhileTheEventSystemIsOffOrTheCanvasHidden) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("Play", canvas->GetGameObject());
  // Each switch is turned back on before the next goes off, so each of the three has to block the
  // click by itself. The last click, with all restored, shows that the setup works otherwise.
  EventSystem::Current().SetEnabled(false);
  Click({270, 480});
  EventSystem::Current().SetEnabled(true);
  canvas->SetEnabled(false);
  Click({270, 480});
  canvas->SetEnabled(true);
  button->SetInteractable(false);
  Click({270, 480});
  EXPECT_THAT(journal, IsEmpty());
  button->SetInteractable(true);
  Click({270, 480});
  EXPECT_THAT(journal, ElementsAre("Play"));
}

TEST_F(EventSystemTest, ClickListenersCanBeRemovedAllAtOnce) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("Old", canvas->GetGameObject());
  // Also drops the listener MakeButton attached, which would have logged Old.
  button->onClick.Clear();
  button->onClick.Add([this] { journal.push_back("New"); });
  Click({270, 480});
  EXPECT_THAT(journal, ElementsAre("New"));
}

TEST_F(EventSystemTest, ReportsWhetherThePointerIsOverTheUi) {
  Canvas* canvas = MakeCanvas("Canvas");
  // Anchored along the bottom edge, 100 high and raised by 50, the bar covers the full width from
  // y 0 to 100.
  MakeRect("Bar", canvas->GetGameObject(), {0, 0}, {1, 0}, {0, 100}, {0, 50})
      .GetGameObject()
      .AddComponent<Image>();
  Press({270, 50});
  EXPECT_TRUE(EventSystem::Current().IsPointerOverGameObject());
  // The release also moves the pointer, to y 500 and off the bar.
  Release({270, 500});
  EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}
