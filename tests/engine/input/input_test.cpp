/*
 * Feeds key, mouse and touch events to an InputState and checks what a game would see. Events
 * gather until Sample turns them into one frame, and the queries answer for that frame until the
 * next Sample. The pointer counts both as mouse button 0 and as a touch with finger 0. Held and
 * Hold carry the state over to another input.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(InputTest, KeysAreDownForOneFrameHeldUntilReleasedThenUp) {
  InputState input;
  input.PressKey(KeyCode::Space);
  input.Sample();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  // No new event came in, so the press is no longer new but the key is still held.
  input.Sample();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  input.ReleaseKey(KeyCode::Space);
  input.Sample();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST(InputTest, AQuickTapBetweenTwoFramesIsSeenOverTwoFrames) {
  InputState input;
  input.PointerDown({10, 20});
  // Press and release both come before the first Sample. The release has to wait a frame, or the
  // game would never see the tap.
  input.PointerUp({12, 20});
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // The touch ends where the pointer was let go, not where it went down.
  EXPECT_EQ(input.GetTouch(0).position, Vector2(12, 20));
  input.Sample();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, TouchPhasesFollowTheFinger) {
  InputState input;
  input.BeginTouch(3, {0, 0});
  input.Sample();
  // The first Sample reports Began; the second finds no movement.
  input.Sample();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.MoveTouch(3, {5, 0});
  input.Sample();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // The movement since the previous Sample, from (0, 0) to (5, 0).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  input.CancelTouch(3);
  input.Sample();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

TEST(InputTest, BackKeyIsEscapeAndAxesComeFromArrowsAndWasd) {
  InputState input;
  input.PressKey(KeyCode::Escape);
  input.PressKey(KeyCode::W);
  input.PressKey(KeyCode::LeftArrow);
  input.Sample();
  EXPECT_TRUE(input.GetButtonDown("Cancel"));
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
  // An unknown button name or a touch index past the count throws instead of giving a default.
  EXPECT_THROW(input.GetButton("Teleport"), std::invalid_argument);
  EXPECT_THROW(input.GetTouch(5), std::out_of_range);
}

// What a recording starts from: a fresh input that holds it stands where the old one does,
// with nothing pressed or released on its first frame.
TEST(InputTest, AFreshInputHoldingWhatAnotherHoldsStandsWhereItDoes) {
  InputState played;
  played.PointerDown({40, 60});
  played.PressKey(KeyCode::Space);
  played.BeginTouch(2, {5, 5});
  played.Sample();
  played.ReleaseKey(KeyCode::Space);
  played.EndTouch(2, {6, 5});  // ended on this frame: gone by the next
  // Pressed on the last frame before the state is taken, so on the next one it must be held but no
  // longer new.
  played.PressKey(KeyCode::A);
  played.MoveMouse({41, 62});
  played.Sample();

  InputState replayed;
  replayed.Hold(played.Held());
  // Both inputs go through the same checks, so the old one's next frame is the measure for the
  // fresh one.
  for (InputState* input : {&played, &replayed}) {
    input->Sample();
    EXPECT_TRUE(input->GetKey(KeyCode::A));
    EXPECT_FALSE(input->GetKeyDown(KeyCode::A));
    EXPECT_FALSE(input->GetKey(KeyCode::Space));
    EXPECT_FALSE(input->GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_FALSE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->MousePosition(), Vector2(41, 62));
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).fingerId, 0);
    // MoveMouse changed the mouse position only; the touch stays where PointerDown put it.
    EXPECT_EQ(input->GetTouch(0).position, Vector2(40, 60));
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Stationary);
  }
}
