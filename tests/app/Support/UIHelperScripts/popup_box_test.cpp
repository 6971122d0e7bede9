/*
 * Checks the popup box's layouts, button callbacks, dialog sizes, text style and picture. The
 * tests work on the one shared box, where a new layout replaces the parts and callbacks of the one
 * before. Pressing a button starts the fade-out, and the button's callback runs once that has
 * ended. The layout tests tie two indexes together: tally i belongs to the button at position 2 +
 * i of the string from Parts().
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "app/Games/Shared/StackManager.h"
#include "app/Support/UIHelperScripts/Vantor_UIPopupBox.h"
#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/Support/UIHelperScripts/OverlayFixture.h"

namespace {

using Support::UIHelperScripts::EDialogBoxSizes;
using Support::UIHelperScripts::Vantor_UIPopupBox;

class PopupBoxTest : public ui_testing::OverlayTest {
 protected:
  Vantor_UIPopupBox& Box() { return *Vantor_UIPopupBox::Instance(); }
  // Which parts show, in the order Description, Picture, Yes, No, OK, Close.
  std::string Parts() {
    const engine::GameObject* parts[] = {&Box().Description->GetGameObject(),
                                         &Box().ImageAnnouncement->GetGameObject(),
                                         Box().YesButton.Get(),
                                         Box().NoButton.Get(),
                                         Box().OKButton.Get(),
                                         Box().CloseButton.Get()};
    std::string shown;
    // Reads each part's own flag, so the result does not depend on how far the box has faded. For
    // example, 010001 means the picture and the Close button.
    for (const engine::GameObject* part : parts) shown += part->ActiveSelf() ? '1' : '0';
    return shown;
  }
  static bool OnScreenStack(const std::string& name) {
    const auto& screens = Games::Shared::StackManager::Instance()->screenStack;
    // Exactly one entry is required, so a name pushed twice fails just as a missing one does.
    return std::ranges::count(screens, name) == 1;
  }
  static void Press(const engine::Ref<engine::GameObject>& button) {
    // Raises the event directly, so the press works whether or not the box is taking input.
    button->GetComponent<engine::Button>()->onClick.Invoke();
  }
  static std::shared_ptr<engine::Sprite> Picture() { return std::make_shared<engine::Sprite>(); }
};

// Opens a layout with callbacks that count into the given tallies: yes, no, ok, close.
using Opener = std::function<void(Vantor_UIPopupBox&, int (&calls)[4])>;

// The parts string uses the order of Parts(), and the tests also index into it to learn which
// buttons the layout has.
struct LayoutCase {
  const char* name;
  Opener open;
  std::string parts;
};

// Prints the case name, since the stored function has no readable form.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class PopupLayoutTest : public PopupBoxTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PopupLayoutTest, EachLayoutShowsItsOwnPartsAndOpensTheBox) {
  const LayoutCase& c = GetParam();
  int calls[4] = {};
  c.open(Box(), calls);
  Frames(kFadeFrames);
  EXPECT_EQ(Parts(), c.parts);
  EXPECT_TRUE(Shown(Box()));
  // Position 2 is Yes, 4 is OK and 5 is Close. For 101100 this expects Yes on the screen stack and
  // the other two off it.
  EXPECT_EQ(OnScreenStack("Yes"), c.parts[2] == '1');
  EXPECT_EQ(OnScreenStack("OK"), c.parts[4] == '1');
  EXPECT_EQ(OnScreenStack("Close"), c.parts[5] == '1');
}

// Every layout's button runs its own callback once, only after the box has faded out.
TEST_P(PopupLayoutTest, AButtonRunsItsCallbackOnceAfterTheFadeOut) {
  const LayoutCase& c = GetParam();
  const engine::Ref<engine::GameObject> buttons[] = {Box().YesButton, Box().NoButton,
                                                     Box().OKButton, Box().CloseButton};
  for (int pressed = 0; pressed < 4; ++pressed) {
    // Skips buttons that the layout does not show. YesNo has 1 at positions 2 and 3, so it runs
    // two rounds, and the other layouts run one.
    if (c.parts[static_cast<std::size_t>(2 + pressed)] != '1') continue;
    int calls[4] = {};
    // Opened afresh in each round because the previous press closed the box, with new tallies so
    // that the counts start at 0.
    c.open(Box(), calls);
    Frames(kFadeFrames);
    Press(buttons[pressed]);
    // Three frames fall inside the fade-out, when the callback must not have run yet.
    Frames(3);
    EXPECT_EQ(calls[pressed], 0) << "button " << pressed;
    Frames(kFadeFrames);
    EXPECT_TRUE(Hidden(Box()));
    // The other tallies must stay at 0, so pressing No does not also run the Yes callback.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i], i == pressed ? 1 : 0) << "button " << pressed;
    // The callback is cleared once it has run, so a later deactivation cannot run it again.
    EXPECT_FALSE(Box().CallBackOnDeactivate);
  }
}

// Both parameterised tests run on each layout, which makes six tests. The openers write to the
// tally that matches their button: 0 for Yes, 1 for No, 2 for OK and 3 for Close.
INSTANTIATE_TEST_SUITE_P(Layouts, PopupLayoutTest,
                         ::testing::Values(LayoutCase{"YesNo",
                                                      [](Vantor_UIPopupBox& box, int (&calls)[4]) {
                                                        box.SetDataYesNo(
                                                            "Quit?", [&] { ++calls[0]; },
                                                            [&] { ++calls[1]; });
                                                      },
                                                      "101100"},
                                           LayoutCase{"Ok",
                                                      [](Vantor_UIPopupBox& box, int (&calls)[4]) {
                                                        box.SetDataOk("Saved", [&] { ++calls[2]; });
                                                      },
                                                      "100010"},
                                           LayoutCase{"ImageAnnouncement",
                                                      [](Vantor_UIPopupBox& box, int (&calls)[4]) {
                                                        box.SetDataImageAnnouncement(
                                                            std::make_shared<engine::Sprite>(),
                                                            [&] { ++calls[3]; });
                                                      },
                                                      "010001"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PopupBoxTest, ALaterLayoutDropsTheCallbacksOfTheEarlierOne) {
  int yes = 0, ok = 0;
  Box().SetDataYesNo("Quit?", [&] { ++yes; }, {});
  // Replaces the first layout before any frame has run, so nothing of it may remain.
  Box().SetDataOk("Saved", [&] { ++ok; });
  Frames(kFadeFrames);
  // Called directly because the Yes button is no longer shown. Neither count may rise: the old Yes
  // callback is gone, and the OK callback does not belong to Yes.
  Box().OnYes();
  Frames(kFadeFrames);
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(ok, 0);
  EXPECT_FALSE(OnScreenStack("Yes"));
}

TEST_F(PopupBoxTest, AnAnnouncementWithoutAPictureDoesNothing) {
  int ok = 0;
  Box().SetDataOk("Saved", [&] { ++ok; });
  Frames(kFadeFrames);
  // A null picture must leave the open layout untouched, including its waiting callback, which
  // OnOk() then runs.
  Box().SetDataImageAnnouncement(nullptr, [] {});
  Frames(kFadeFrames);
  EXPECT_EQ(Parts(), "100010");
  Box().OnOk();
  Frames(kFadeFrames);
  EXPECT_EQ(ok, 1);
}

struct SizeCase {
  EDialogBoxSizes size;
  float width, height;
};

class PopupSizeTest : public PopupBoxTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PopupSizeTest, TheDialogFillsTheCanvasLessItsMargins) {
  // With the screen and the reference resolution equal, the canvas scale is 1, so the expected
  // sizes can be given in plain pixels.
  engine::Screen::SetResolution(1080, 1920);
  Box().GetCanvas()->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
  Box().SetDataYesNo("Quit?", {}, {}, GetParam().size);
  // Read without running a frame, so the size must be applied within SetDataYesNo.
  const engine::Rect dialog = Box().ContainerPanel->GetRect();
  EXPECT_EQ(dialog.width, GetParam().width);
  EXPECT_EQ(dialog.height, GetParam().height);
}

// On a canvas of 1080 by 1920 the margins total 200 by 250, 150 by 175 and 350 by 50, in the order
// listed. For the first, 1080 - 200 = 880 and 1920 - 250 = 1670.
INSTANTIATE_TEST_SUITE_P(Sizes, PopupSizeTest,
                         ::testing::Values(SizeCase{EDialogBoxSizes::Small_Portait, 880, 1670},
                                           SizeCase{EDialogBoxSizes::Medium_Portrait, 930, 1745},
                                           SizeCase{EDialogBoxSizes::Large_Landscape, 730, 1870}));

TEST_F(PopupBoxTest, ResetRestoresAlignmentAndStyleButKeepsTheColour) {
  const engine::Color red = engine::Color::Red();
  Box().SetTextProperties(engine::TextAnchor::UpperLeft, engine::FontStyle::Bold, red);
  // Without the reset argument a new layout keeps the style set earlier.
  Box().SetDataOk("Kept", {});
  EXPECT_EQ(Box().Description->GetFontStyle(), engine::FontStyle::Bold);
  // The last argument asks for the reset. Alignment and style return to their defaults while the
  // red stays.
  Box().SetDataYesNo("Reset", {}, {}, EDialogBoxSizes::Medium_Portrait, true);
  EXPECT_EQ(Box().Description->Alignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(Box().Description->GetFontStyle(), engine::FontStyle::Normal);
  EXPECT_EQ(Box().Description->GetColor(), red);
  EXPECT_EQ(Box().Description->GetText(), "Reset");
}

TEST_F(PopupBoxTest, ThePictureTurnsToItsColourOverHalfASecond) {
  const auto picture = Picture();
  // Starts from a colour other than the target, so that the change can be observed.
  Box().ImageAnnouncement->SetColor(engine::Color::Clear());
  Box().SetImageProperties(picture, engine::Color::Blue());
  EXPECT_TRUE(Box().ImageAnnouncement->GetGameObject().ActiveSelf());
  EXPECT_EQ(Box().ImageAnnouncement->GetSprite(), picture);
  // After 0.3 seconds the half-second change is still under way, and after 0.6 it must have
  // arrived exactly.
  Engine().RunSeconds(0.3);
  EXPECT_NE(Box().ImageAnnouncement->GetColor(), engine::Color::Blue());
  Engine().RunSeconds(0.3);
  EXPECT_EQ(Box().ImageAnnouncement->GetColor(), engine::Color::Blue());
  // With no arguments the target colour is white, reached over the same time.
  Box().SetImageProperties();
  Engine().RunSeconds(0.6);
  EXPECT_EQ(Box().ImageAnnouncement->GetColor(), engine::Color::White());
}

}  // namespace
