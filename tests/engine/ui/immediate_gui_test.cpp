/*
 * Drives a modal dialog through whole frames and checks what immediate-mode controls draw and when
 * their buttons report a click. The fixture adds the dialog and runs one frame, so its window
 * exists before a test's first step. While open, OnGUI rebuilds the controls; button results go to
 * the shared journal, and painted calls are recorded so that positions can be compared in screen
 * coordinates.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A 300 by 100 modal dialog in the middle of the screen with a label and two buttons.
class Dialog final : public Behaviour, public ImmediateGui {
 public:
  explicit Dialog(std::vector<std::string>& journal) : journal_(journal) {}
  bool open = true;

  void OnGUI() override {
    // Once closed, the dialog issues no window call, so the next frame leaves nothing to draw.
    if (!open) return;
    const Rect rect{Screen::Width() / 2.0f - 150, Screen::Height() / 2.0f - 50, 300, 100};
    Gui::ModalWindow(
        0, rect,
        [this](int) {
          Gui::Label({10, 20, 280, 50}, "Allow the camera?");
          if (Gui::Button({10, 70, 100, 20}, "No")) journal_.push_back("No");
          if (Gui::Button({190, 70, 100, 20}, "Yes")) {
            journal_.push_back("Yes");
            open = false;
          }
        },
        "Request");
  }

 private:
  std::vector<std::string>& journal_;
};

class ImmediateGuiTest : public ui_test::UiTest {
 protected:
  ImmediateGuiTest() {
    dialog = GameObject::Create("Dialog")->AddComponent<Dialog>(journal);
    Frames(1);
  }
  std::vector<ui_test::RecordingPainter::Call> Paint() {
    ui_test::RecordingPainter painter;
    UiSystem::Current().Paint(painter);
    return painter.calls;
  }

  Dialog* dialog = nullptr;
  // On screen (origin bottom-left) the buttons span y 440 to 460.
  static constexpr Vector2 kNo{180, 450};
  // The window's left edge is at 270 - 150 = 120, so No spans x 130 to 230 and Yes 310 to 410;
  // both points are button centres.
  static constexpr Vector2 kYes{360, 450};
};

}  // namespace

TEST_F(ImmediateGuiTest, WindowAndControlsAreDrawnFromTheTopLeftCorner) {
  const auto calls = Paint();
  ASSERT_EQ(calls.size(), 7u);  // window and title, label, two buttons with their texts
  EXPECT_EQ(calls[0].kind, "quad");
  EXPECT_EQ(calls[0].quad[0], (Vector2{120, 430}));
  EXPECT_EQ(calls[0].quad[2], (Vector2{420, 530}));
  EXPECT_EQ(calls[1].text, "Request");
  EXPECT_EQ(calls[2].text, "Allow the camera?");
  // Gui y runs downwards: the label's top is 430 + 20 = 450 below the screen's top, hence 960 -
  // 450 = 510 above its bottom.
  EXPECT_EQ(calls[2].quad[1], (Vector2{130, 510}));
  EXPECT_EQ(calls[5].quad[0], (Vector2{310, 440}));
  EXPECT_EQ(calls[6].text, "Yes");
}

TEST_F(ImmediateGuiTest, ButtonReportsAClickOnceOnRelease) {
  Click(kNo);
  EXPECT_THAT(journal, ElementsAre("No"));
  Click(kYes);
  EXPECT_THAT(journal, ElementsAre("No", "Yes"));
  EXPECT_FALSE(dialog->open);
  Frames(1);
  EXPECT_TRUE(Paint().empty());
}

TEST_F(ImmediateGuiTest, PressingOneButtonAndReleasingOverAnotherClicksNeither) {
  Press(kNo);
  Release(kYes);
  // A press that starts outside the window must not lead to a click either.
  Press({10, 10});
  Release(kYes);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ImmediateGuiTest, GuiCallsOutsideOnGuiAreAnError) {
  EXPECT_THROW(Gui::Label({0, 0, 10, 10}, "stray"), std::logic_error);
}
