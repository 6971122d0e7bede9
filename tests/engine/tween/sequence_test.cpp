/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline, and how looping, killing
 * and destroying a target act on it. A test builds the sequence, steps time to a chosen moment,
 * and compares the tweened floats or transform with the value worked out for that moment.
 * Callbacks leave notes in the fixture's journal, which shows their order as well as their count.
 * Building has to be finished before the first frame runs, since a started sequence refuses
 * additions.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/Shortcuts.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using testing::ElementsAre;

class SequenceTest : public TweenFixture {
 protected:
  // The getter and setter hold a reference to property, so it must outlive the tween; the tests
  // pass fixture fields. Linear easing makes expected values plain proportions of the elapsed
  // time.
  Tween Linear(float& property, float end, float duration) {
    return Tweens::To<float>([&property] { return property; },
                             [&property](float v) { property = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  void Note(const std::string& text) { journal.push_back(text); }

  float a = 0, b = 0;
};

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnotherWithIntervalsAndCallbacks) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Linear(a, 1, 0.5f))
      .AppendCallback([this] { Note("between"); })
      .AppendInterval(0.5f)
      .Append(Linear(b, 1, 0.5f));
  sequence.OnComplete([this] { Note("done"); });
  // Timeline: a runs from 0 to 0.5 s, the callback fires at 0.5, the gap lasts until 1.0, and b
  // runs until 1.5. The checks fall at 0.25, 0.75, 1.25 and 1.75 s.
  Seconds(0.25);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_EQ(b, 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_THAT(journal, ElementsAre("between"));
  Seconds(0.5);
  EXPECT_NEAR(b, 0.5f, 1e-3);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_THAT(journal, ElementsAre("between", "done"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, JoinedAndInsertedTweensOverlap) {
  Sequence sequence = Sequence::Create();
  // Join starts b together with a at 0, while Insert places the third tween at 0.5 s on the
  // sequence's own clock. At 0.75 s that tween is halfway through its 0.5 s.
  sequence.Append(Linear(a, 1, 1)).Join(Linear(b, 2, 1)).Insert(0.5f, Linear(value, 1, 0.5f));
  Seconds(0.5);
  EXPECT_NEAR(a, 0.5f, 1e-3);
  EXPECT_NEAR(b, 1, 1e-3);
  EXPECT_EQ(value, 0);
  Seconds(0.25);
  EXPECT_NEAR(value, 0.5f, 1e-3);
}

TEST_F(SequenceTest, StartCallbackRunsBeforeTheFirstTweenReadsItsStart) {
  auto& ball = GameObject::Create("Ball")->GetTransform();
  ball.SetLocalScale({3, 3, 3});
  const Vector3 rest{1, 1, 1};
  Sequence sequence = Sequence::Create();
  // The scale tween must read 1 and not 3 as its start; from 3 it would come down to 1.2 from
  // above and fail the first check.
  sequence.OnStart([&] { ball.SetLocalScale(rest); });
  sequence.Join(DOScale(ball, rest + Vector3{0.2f, 0.2f, 0.2f}, 0.2f).SetEase(Ease::OutBounce));
  Frames(1);
  EXPECT_LT(ball.LocalScale().x, 1.2f);
  EXPECT_GE(ball.LocalScale().x, 1.0f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(ball.LocalScale().x, 1.2f);
}

TEST_F(SequenceTest, RestartLoopsShowTheStartAgainAndRerunCallbacks) {
  Sequence sequence = Sequence::Create();
  sequence.Append(Linear(a, 1, 0.5f)).AppendCallback([this] { Note("end"); });
  sequence.Append(Linear(a, 3, 0.5f)).SetLoops(2);
  Seconds(0.75);
  EXPECT_NEAR(a, 2, 1e-3);
  Seconds(0.5);
  EXPECT_NEAR(a, 0.5f, 1e-3);  // second pass, first tween again from its start
  Seconds(1);
  EXPECT_FLOAT_EQ(a, 3);
  EXPECT_THAT(journal, ElementsAre("end", "end"));
}

TEST_F(SequenceTest, IncrementalForeverSpinnerStepsByAFixedAngle) {
  // A spinner: every 0.1 s one instant turn of 45 degrees, each pass on from the last.
  auto& loader = GameObject::Create("Loader")->GetTransform();
  Sequence spinner = Sequence::Create();
  spinner.AppendInterval(0.1f).Append(DOLocalRotate(loader, {0, 0, 45}, 0));
  spinner.SetLoops(-1, LoopType::Incremental).SetUpdate(UpdateType::Fixed).Pause();
  Seconds(0.5);
  EXPECT_NEAR(loader.LocalEulerAngles().z, 0, 1e-3);
  spinner.Play();
  int turns = 0;
  float last = 0;
  for (int step = 0; step < 40; ++step) {  // 40 fixed steps of 0.02 s: 0.8 s, eight turns
    Engine().RunUntil(
        [&, count = Time::State().fixedStepCount] { return Time::State().fixedStepCount > count; },
        1);
    const float z = loader.LocalEulerAngles().z;
    // DeltaAngle handles the wrap: the eighth turn goes from 315 to 360, which reads as 0, and
    // still counts as 45 degrees. Steps without a turn stay under the threshold of 1.
    if (std::abs(Mathf::DeltaAngle(last, z)) > 1) {
      EXPECT_NEAR(Mathf::DeltaAngle(last, z), 45, 1e-2);
      ++turns;
      last = z;
    }
  }
  EXPECT_EQ(turns, 8);
  EXPECT_TRUE(spinner.IsActive());
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweensAndTheirCompletions) {
  Sequence sequence = Sequence::Create();
  Tween inner = Linear(a, 1, 1);
  Journaled(inner, "inner");
  sequence.Append(inner).SetId("seq");
  Seconds(0.5);
  inner.Kill();  // a tween inside a sequence follows the sequence
  Tweens::Kill("seq");
  const float held = a;
  Seconds(1);
  EXPECT_EQ(a, held);
  EXPECT_THAT(journal, ElementsAre("inner.start"));
}

TEST_F(SequenceTest, ASequenceRejectsChangesOnceStartedAndTweensAlreadyPlaced) {
  Sequence sequence = Sequence::Create();
  Tween inner = Linear(a, 1, 1);
  sequence.Append(inner);
  // inner already belongs to the first sequence and an empty handle holds no tween, so both are
  // argument errors; adding after the first frame is a logic error.
  EXPECT_THROW(Sequence::Create().Append(inner), std::invalid_argument);
  EXPECT_THROW(sequence.Append(Tween()), std::invalid_argument);
  Frames(1);
  EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);
}

TEST_F(SequenceTest, DestroyedTargetsInsideASequenceAreLeftAlone) {
  auto* object = GameObject::Create("Piece");
  Transform* piece = &object->GetTransform();
  Sequence sequence = Sequence::Create();
  // The second move has not begun when the object goes, so a running and a waiting tween both lose
  // their target, yet the sequence runs on to its completion.
  sequence.Append(DOMove(*piece, {1, 0, 0}, 0.2f)).Append(DOMove(*piece, {2, 0, 0}, 0.2f));
  sequence.OnComplete([this] { Note("done"); });
  Frames(3);
  DestroyImmediate(object);
  Seconds(1);  // sanitised runs catch any write to the freed transform
  EXPECT_THAT(journal, ElementsAre("done"));
}
