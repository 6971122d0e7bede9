/*
 * Tests toggles in a group and a slider, both through the pointer and by direct setter calls. The
 * fixtures build the controls in their constructors and attach listeners that record change
 * events, so a test can compare the state with the notifications raised. That separates the
 * setters that notify from the WithoutNotify ones, which change the state silently. Expected
 * positions follow from the 540 by 960 screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Three toggles side by side across the screen, each 180 wide, with a check mark.
class ToggleGroupTest : public ui_test::UiTest {
 protected:
  ToggleGroupTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    group = canvas->GetGameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      RectTransform& rect = MakeRect("Toggle" + std::to_string(i), canvas->GetGameObject(),
                                     {i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0, 0});
      rect.GetGameObject().AddComponent<Image>();
      auto* toggle = rect.GetGameObject().AddComponent<Toggle>();
      auto* check = MakeRect("Check", rect.GetGameObject()).GetGameObject().AddComponent<Image>();
      // Keeps the mark out of pointer hits, leaving the toggle's own image to take the click.
      check->SetRaycastTarget(false);
      toggle->SetGraphic(check);
      // Set before the listener is added, so the first toggle's on state leaves nothing in the
      // journal.
      toggle->SetIsOn(i == 0);
      toggle->SetGroup(group);
      toggle->onValueChanged.Add(
          [this, i](bool on) { journal.push_back(std::to_string(i) + (on ? " on" : " off")); });
      toggles.push_back(toggle);
    }
    Frames(1);
  }
  // Aims at the centres of the toggles: x 90, 270 and 450.
  void ClickToggle(int i) { Click({90.0f + 180.0f * static_cast<float>(i), 480}); }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn());
    return states;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

}  // namespace

TEST_F(ToggleGroupTest, ClickingAnotherToggleMovesTheOnlyOnStateToIt) {
  ClickToggle(2);
  EXPECT_THAT(States(), ElementsAre(false, false, true));
  EXPECT_THAT(journal, ElementsAre("0 off", "2 on"));
  EXPECT_FALSE(toggles[0]->GetGraphic()->IsEnabled());
  EXPECT_TRUE(toggles[2]->GetGraphic()->IsEnabled());
}

TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessSwitchingOffIsAllowed) {
  ClickToggle(0);
  // The group refuses the setter as well as the click, so the toggle remains on either way.
  toggles[0]->SetIsOn(false);
  EXPECT_THAT(States(), ElementsAre(true, false, false));
  group->SetAllowSwitchOff(true);
  ClickToggle(0);
  EXPECT_THAT(States(), ElementsAre(false, false, false));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, SettingWithoutNotifyRaisesNothing) {
  // The group rule still applies: toggle 0 goes off too, and neither change is reported.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_THAT(States(), ElementsAre(false, true, false));
  EXPECT_TRUE(journal.empty());
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[1]));
}

class SliderTest : public ui_test::UiTest {
 protected:
  SliderTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Slider", canvas->GetGameObject(), {.5f, .5f}, {.5f, .5f},
                                   {200, 20});  // x 170 to 370
    rect.GetGameObject().AddComponent<Image>();
    RectTransform& area = MakeRect("Fill Area", rect.GetGameObject(), {0, 0}, {1, 1}, {0, 0});
    fill = &MakeRect("Fill", area.GetGameObject(), {0, 0}, {0, 1}, {0, 0});
    slider = rect.GetGameObject().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->onValueChanged.Add([this](float value) { values.push_back(value); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressingSetsTheValueUnderThePointerAndStretchesTheFill) {
  // x 220 is 50 into the 200 wide slider that begins at 170, so 50 / 200 = 0.25.
  Press({220, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
  // Beyond the right edge at 370 the value stops at 1. Releasing at the same point raises no
  // further change, so values holds two entries.
  Drag({400, 480});
  Release({400, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_THAT(values, ElementsAre(0.25f, 1.0f));
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedToWholeNumbersWhenAsked) {
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
  slider->SetValueWithoutNotify(0);
  EXPECT_THAT(values, ElementsAre(3.0f, 10.0f));
}
