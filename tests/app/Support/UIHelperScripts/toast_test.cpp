/*
 * Checks that a toast shows its text for a set time or until killed, and that a newer toast takes
 * over from an older one, including its pending hide.
 */
#include "app/Support/UIHelperScripts/Vantor_UIToastNotification.h"
#include "engine/ui/Text.h"
#include "tests/app/Support/UIHelperScripts/OverlayFixture.h"

namespace {

using Support::UIHelperScripts::Vantor_UIToastNotification;

class ToastTest : public ui_testing::OverlayTest {
 protected:
  Vantor_UIToastNotification& Toast() { return *Vantor_UIToastNotification::Instance(); }
  std::string Text() { return Toast().GetToastText()->GetText(); }
};

TEST_F(ToastTest, ShowsItsTextForTheGivenTimeThenHidesAndClears) {
  Toast().TriggerToast("Saved", 2);
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(Toast()));
  EXPECT_EQ(Text(), "Saved");
  Engine().RunSeconds(1.5);
  EXPECT_TRUE(Shown(Toast()));
  // Completes the 2 seconds. The text is cleared as the hide begins, before the fade has run.
  Engine().RunSeconds(0.5);
  EXPECT_EQ(Text(), "");
  Frames(kFadeFrames);
  EXPECT_TRUE(Hidden(Toast()));
}

TEST_F(ToastTest, ASecondToastReplacesTheTextAndRestartsTheTimeWithoutFlicker) {
  Toast().TriggerToast("One", 2);
  Frames(kFadeFrames);
  Engine().RunSeconds(0.6);
  Toast().TriggerToast("Two", 2);
  EXPECT_EQ(Text(), "Two");
  bool stayedUp = true;
  // Stops at the first frame where the toast is not fully shown. The first toast's hide would fall
  // within these 1.9 seconds if it were still pending.
  Engine().RunUntil([&] { return !(stayedUp = stayedUp && Shown(Toast())); }, 1.9);
  EXPECT_TRUE(stayedUp);
  Engine().RunSeconds(0.2 + 0.3);
  EXPECT_TRUE(Hidden(Toast()));
}

TEST_F(ToastTest, WithoutATimeItStaysUntilKilled) {
  Toast().TriggerToast("Waiting");
  Engine().RunSeconds(5);
  EXPECT_TRUE(Shown(Toast()));
  Toast().KillToast();
  EXPECT_EQ(Text(), "");
  Frames(kFadeFrames);
  EXPECT_TRUE(Hidden(Toast()));
}

TEST_F(ToastTest, AnUntimedToastCancelsThePendingHideOfTheLastOne) {
  Toast().TriggerToast("Brief", 1);
  // No text and no time: the text is emptied and the earlier 1-second hide is dropped.
  Toast().TriggerToast();
  Engine().RunSeconds(2);
  EXPECT_TRUE(Shown(Toast()));
  EXPECT_EQ(Text(), "");
}

}  // namespace
