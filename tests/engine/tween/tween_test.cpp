/*
 * Covers the life of a single tween: start, easing, delay, loops, update clocks, pausing, killing
 * by id or target, and release of its memory. The fixture's ValueTo tweens a shared value and
 * counts the writes, while Journaled logs start and completion, so a test can tell a tween that
 * stopped from one that finished. Tests step time and compare with values worked out by hand,
 * often with linear easing to keep the sums simple. The easing functions are also checked
 * directly, without the fixture.
 */
#include <cmath>

#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using testing::ElementsAre;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, LinearTweenPassesMidwayAndCompletesOnceAtTheEnd) {
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear);
  Journaled(tween, "t");
  Seconds(0.5);
  EXPECT_NEAR(value, 5, 1e-3);
  EXPECT_THAT(journal, ElementsAre("t.start"));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_THAT(journal, ElementsAre("t.start", "t.complete"));
  EXPECT_FALSE(tween.IsActive());
  const int writesAtEnd = writes;
  Frames(10);
  EXPECT_EQ(writes, writesAtEnd);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomEasesApply) {
  ValueTo(1, 1);
  float custom = 0;
  Tweens::To<float>([&] { return custom; }, [&](float v) { custom = v; }, 1, 1)
      .SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
  Seconds(0.25);
  // OutQuad at a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375, where a linear tween would be
  // at 0.25.
  EXPECT_NEAR(value, EaseValue(Ease::OutQuad, 0.25f), 1e-3);
  EXPECT_EQ(custom, 0);
  Seconds(0.5);
  EXPECT_EQ(custom, 1);
}

TEST_F(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Journaled(tween, "t");
  Seconds(0.25);
  EXPECT_EQ(writes, 0);
  value = 4;  // moved by someone else during the delay
  Seconds(0.25 + 0.5);
  // At 1 s the delay has used 0.5 s and the tween is halfway from 4 to 10, which is 7; a start
  // read at creation would give 5.
  EXPECT_NEAR(value, 7, 1e-3);
  EXPECT_THAT(journal, ElementsAre("t.start"));
  Seconds(0.5);
  EXPECT_FLOAT_EQ(value, 10);
}

// One row of the loop table. A pass takes 1 s and covers a distance of 2; seconds is how long the
// tween has run when expected and active are checked, and a loops value of -1 means endless.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  double seconds;
  float expected;
  bool active;
};

class LoopTest : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValueAfterSomeLoops) {
  const LoopCase& c = GetParam();
  Tween tween = ValueTo(2, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  Seconds(c.seconds);
  EXPECT_NEAR(value, c.expected, 1e-3);
  EXPECT_EQ(tween.IsActive(), c.active);
}

// Restart at 1.5 s is halfway through its second pass, so 1. Yoyo at 1.5 s is halfway back from 2,
// also 1. Incremental adds 2 per pass: at 2.5 s two passes make 4 and half a pass 1 more, giving
// 5, and at 10.5 s it is 20 + 1 = 21.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    testing::Values(LoopCase{"RestartStartsOver", 3, LoopType::Restart, 1.5, 1, true},
                    LoopCase{"RestartEndsAtTheEnd", 3, LoopType::Restart, 3.5, 2, false},
                    LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.5, 1, true},
                    LoopCase{"YoyoEndsAtTheStart", 2, LoopType::Yoyo, 2.5, 0, false},
                    LoopCase{"IncrementalAccumulates", 3, LoopType::Incremental, 2.5, 5, true},
                    LoopCase{"IncrementalEndsThreeStepsOn", 3, LoopType::Incremental, 4, 6, false},
                    LoopCase{"ForeverNeverEnds", -1, LoopType::Incremental, 10.5, 21, true}),
    [](const testing::TestParamInfo<LoopCase>& test) { return test.param.name; });

TEST_F(TweenTest, KilledByIdTweensNeverComplete) {
  Tween text = ValueTo(1, 0.5f).SetId("4212Deactivate");
  Tween number = ValueTo(1, 0.5f).SetId(7);
  Journaled(text, "text");
  Journaled(number, "number");
  Frames(3);
  EXPECT_EQ(Tweens::Kill("4212Deactivate"), 1);
  EXPECT_EQ(Tweens::Kill(7), 1);
  EXPECT_EQ(Tweens::Kill("4212Activate"), 0);  // unknown ids are harmless
  EXPECT_FALSE(Tweens::IsTweening("4212Deactivate"));
  const int writesAtKill = writes;
  Seconds(1);
  EXPECT_THAT(journal, ElementsAre("text.start", "number.start"));
  EXPECT_EQ(writes, writesAtKill);
  EXPECT_FALSE(text.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCompletion) {
  Tween tween = ValueTo(10, 1).SetId("a");
  Journaled(tween, "t");
  Frames(2);
  EXPECT_EQ(Tweens::Kill("a", true), 1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_THAT(journal, ElementsAre("t.start", "t.complete"));
  Tween forever = ValueTo(3, 1).SetLoops(-1).SetEase(Ease::Linear);
  Frames(1);
  forever.Kill(true);  // endless: the end of the pass it is in
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, CompletionStepsOfACancelledFadeDoNotRun) {
  // The pattern of a fade-in cancelled by a fade-out: each kills the other's id first.
  Tween fadeIn = ValueTo(1, 0.2f).SetId("Activate").SetUpdate(UpdateType::Unscaled);
  Journaled(fadeIn, "in");
  Frames(3);
  Tweens::Kill("Activate");
  Tween fadeOut = ValueTo(0, 0.2f).SetId("Deactivate").SetUpdate(UpdateType::Unscaled);
  Journaled(fadeOut, "out");
  Seconds(0.5);
  EXPECT_THAT(journal, ElementsAre("in.start", "out.start", "out.complete"));
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, UpdateModesFollowTheirClock) {
  float game = 0, real = 0, fixed = 0;
  auto to = [](float& v) {
    // [&v] binds to the caller's float, not to the parameter, so the tween can go on after this
    // lambda returns, as long as that float lives.
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1);
  };
  to(game).SetEase(Ease::Linear);
  to(real).SetEase(Ease::Linear).SetUpdate(UpdateType::Unscaled);
  to(fixed).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 1);
  EXPECT_EQ(fixed, 0);
  Time::SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(game, 0.5f, 1e-3);
  // Fixed steps follow game time: half a second of it holds 25 steps of 0.02 s.
  EXPECT_NEAR(fixed, 0.5f, 0.021f);
}

TEST_F(TweenTest, UnscaledFixedStepTweensMoveByRealTime) {
  Time::SetTimeScale(0.5f);
  ValueTo(1, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed, true);
  Seconds(0.5);
  // At half speed a 0.02 s game step spans 0.04 s of real time, so the value may be off by that
  // much.
  EXPECT_NEAR(value, 0.5f, 0.05f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).Pause();
  Journaled(tween, "t");
  Seconds(0.5);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Seconds(0.5);
  EXPECT_NEAR(value, 5, 1e-3);
  tween.Restart();
  // Checked before another frame runs: Restart itself puts the start value back. It also makes the
  // start callback fire a second time.
  EXPECT_FLOAT_EQ(value, 0);
  Seconds(0.25);
  EXPECT_NEAR(value, 2.5f, 1e-3);
  EXPECT_THAT(journal, ElementsAre("t.start", "t.start"));
}

TEST_F(TweenTest, ATweenOfADestroyedTargetStopsWithoutTouchingIt) {
  auto* object = GameObject::Create("Target");
  Transform* transform = &object->GetTransform();
  bool completed = false;
  // The lambdas keep a raw pointer, so it is SetTarget that ties the tween to the object's life.
  Tweens::To<float>([transform] { return transform->LocalPosition().x; },
                    [transform](float x) {
                      transform->SetLocalPosition({x, 0, 0});
                    },
                    5, 1)
      .SetTarget(transform)
      .OnComplete([&] { completed = true; });
  Frames(5);
  DestroyImmediate(object);
  Seconds(2);  // a call on the freed transform would be a use after free: sanitised runs catch it
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensOfATargetArePausedResumedAndKilledTogether) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  ValueTo(1, 1).SetTarget(a).SetEase(Ease::Linear);
  ValueTo(1, 1).SetTarget(a);
  float other = 0;
  Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetTarget(b);
  EXPECT_EQ(Tweens::PauseTarget(a), 2);
  Seconds(0.5);
  EXPECT_EQ(writes, 0);
  EXPECT_GT(other, 0);
  EXPECT_EQ(Tweens::PlayTarget(a), 2);
  Frames(1);
  // Both tweens of a write through ValueTo, so one frame after resuming adds two writes. The tween
  // of b is the one still active at the end.
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(Tweens::KillTarget(a), 2);
  EXPECT_EQ(Tweens::KillTarget(a), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
  Tween first = ValueTo(1, 0.1f);
  Tween second;
  first.OnUpdate([&] {
    // Kills first from inside its own update, so first.complete is not logged and this callback
    // does not run again to make another tween.
    Tweens::KillAll();
    second =
        ValueTo(5, 0.1f).SetEase(Ease::Linear).OnComplete([&] { journal.push_back("second"); });
  });
  Journaled(first, "first");
  Seconds(0.5);
  EXPECT_THAT(journal, ElementsAre("first.start", "second"));
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
  struct Maker : Behaviour {
    std::function<void()> make;
    void Start() override { make(); }
  };
  // make is set after AddComponent returns, which works because Start waits for the frame; calling
  // an empty std::function would throw.
  GameObject::Create("Maker")->AddComponent<Maker>()->make = [this] { ValueTo(1, 1); };
  Frames(1);
  EXPECT_EQ(writes, 0);
  Frames(1);
  EXPECT_EQ(writes, 1);
}

TEST_F(TweenTest, EachEngineHasItsOwnTweens) {
  ValueTo(1, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  RestartEngine();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  ValueTo(1, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(value, 0.5f, 1e-3);
}

TEST(EaseTest, NamedCurvesRunFromZeroToOneThroughKnownPoints) {
  struct Point {
    Ease ease;
    float half;
  };
  const Point points[] = {
      {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},           {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},      {Ease::InOutSine, 0.5f},         {Ease::InCubic, 0.125f},
      {Ease::OutBounce, 0.765625f}, {Ease::InSine, 1 - 0.70710678f}, {Ease::OutBack, 1.0876975f}};
  for (const Point& point : points) {
    SCOPED_TRACE(static_cast<int>(point.ease));
    EXPECT_NEAR(EaseValue(point.ease, 0), 0, 1e-6);
    EXPECT_NEAR(EaseValue(point.ease, 1), 1, 1e-6);
    EXPECT_NEAR(EaseValue(point.ease, 0.5f), point.half, 1e-5);
  }
  // At 0.5 the symmetric curves all give 0.5, so a second point tells this one apart: about 0.146,
  // against 0.25 for Linear and 0.125 for InOutQuad.
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.25f), (1 - std::cos(0.25f * Mathf::PI)) / 2, 1e-6);
}

TEST_F(TweenTest, AFinishedTweenThatHoldsItsOwnHandleIsFreed) {
  std::weak_ptr<TweenCore> core;
  {
    // The completion callback holds a handle to its own tween, a reference cycle that would keep
    // the core alive unless finishing drops the callback. The block ends the test's own handle, so
    // the weak pointer shows whether anything else still owns the core.
    Tween tween = ValueTo(1, 0.1f);
    tween.OnComplete([tween] { EXPECT_TRUE(tween.IsComplete()); });
    core = tween.Core();
  }
  Seconds(0.5);
  EXPECT_TRUE(core.expired());
}
