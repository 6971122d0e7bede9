/*
 * Checks the state machine that plays a clip for its current state and moves on by trigger or when
 * a clip ends. The tests share one graph, built in the fixture's constructor, and either set a
 * trigger or play a state directly before stepping the engine. A trigger is acted on by a later
 * frame, so a test has to run one before it reads the new state.
 */
#include "engine/animation/Animator.h"

#include "tests/engine/animation/AnimationFixture.h"

using namespace engine;

// A pop-up: hidden until "Open", shown until "Close", then hidden again.
class AnimatorTest : public AnimationFixture {
 protected:
  AnimatorTest() {
    object = GameObject::Create("Popup");
    animator = object->AddComponent<Animator>();
    // The first state added becomes the default, entered at the start and again after re-enabling.
    animator->AddState("Hidden", Grow("Hidden", 0, 0.01f));
    animator->AddState("Open", Grow("Open", 2, 0.5f));
    // Without a clip the state leaves the pose alone, so the scale stays at the 2 that Open ended
    // on.
    animator->AddState("Shown", nullptr);
    animator->AddState("Close", Grow("Close", 3, 0.5f));
    animator->AddTransition("Hidden", "Open", "Open");
    animator->AddExitTransition("Open", "Shown");
    // An empty source name lets the transition start from any state.
    animator->AddTransition("", "Close", "Close");
    animator->AddExitTransition("Close", "Hidden");
  }
  GameObject* object;
  Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndATriggerMovesItOn) {
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  animator->SetTrigger("Open");
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_FALSE(animator->IsTriggerSet("Open")) << "the transition took it";
  Seconds(0.25);
  EXPECT_NEAR(ScaleX(*object), 1.5f, 0.05f);
}

TEST_F(AnimatorTest, ExitTransitionFollowsTheEndOfTheClip) {
  animator->Play("Open");
  // The clip lasts 0.5 s, so the checks at 0.45 and 0.55 s stand clear of the exact frame of the
  // change.
  Seconds(0.45);
  EXPECT_EQ(animator->CurrentState(), "Open");
  Seconds(0.1);
  EXPECT_EQ(animator->CurrentState(), "Shown");
  EXPECT_FLOAT_EQ(ScaleX(*object), 2);
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesIt) {
  animator->Play("Shown");
  animator->SetTrigger("Open");  // no transition from Shown uses it
  Frames(3);
  EXPECT_EQ(animator->CurrentState(), "Shown");
  EXPECT_TRUE(animator->IsTriggerSet("Open"));
  animator->SetTrigger("Close");  // from any state
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Close");
  // Close ends after 0.5 s and leads to Hidden, whose own transition then finds Open still set,
  // within the 0.1 s that is left.
  Seconds(0.6);
  EXPECT_EQ(animator->CurrentState(), "Open") << "back in Hidden, the waiting trigger fired";
}

TEST_F(AnimatorTest, PlayRestartsAStateByItsLayerName) {
  animator->Play("Open");
  Seconds(0.25);
  animator->Play("Base Layer.Open");
  // No frame runs after Play, so the call itself must reset the time and apply the first pose.
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0);
  EXPECT_FLOAT_EQ(ScaleX(*object), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndReenabledReturnsToTheDefaultState) {
  animator->Play("Open");
  Seconds(0.25);
  animator->SetEnabled(false);
  const float held = ScaleX(*object);
  Seconds(1);
  EXPECT_FLOAT_EQ(ScaleX(*object), held);
  EXPECT_EQ(animator->CurrentState(), "Open");
  // Close could fire from any state, so ending up in Hidden shows that enabling drops pending
  // triggers too.
  animator->SetTrigger("Close");
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "Hidden");
  EXPECT_FALSE(animator->IsTriggerSet("Close"));
}

TEST_F(AnimatorTest, UnknownStateWarnsAndStays) {
  animator->Play("Open");
  animator->Play("Base Layer.Missing");
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_TRUE(Log::Contains("The animator on 'Popup' has no state 'Base Layer.Missing'"));
  Animator* empty = GameObject::Create("Empty")->AddComponent<Animator>();
  empty->SetTrigger("Open");
  EXPECT_NO_THROW(Frames(2));
  EXPECT_EQ(empty->CurrentState(), "");
}
