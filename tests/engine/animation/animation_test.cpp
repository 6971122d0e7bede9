/*
 * Checks that keyframe curves, clips and the component that plays them agree: as engine time runs,
 * curves are sampled and written to the object's transform, to a descendant found by path, or to a
 * callback. Most tests build an object through MakeAnimated, start a clip, advance the engine and
 * compare the pose with the value worked out from the keys. The others cover curves on their own,
 * unknown clip names and the time scale.
 */
#include "engine/animation/Animation.h"

#include "engine/time/Time.h"
#include "tests/engine/animation/AnimationFixture.h"

using namespace engine;

class AnimationTest : public AnimationFixture {
 protected:
  Animation* MakeAnimated(std::shared_ptr<AnimationClip> clip) {
    object = GameObject::Create("Animated");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(std::move(clip));
    return animation;
  }
  // Null until MakeAnimated sets it; the test uses the object without deleting it.
  GameObject* object = nullptr;
};

TEST(KeyframeCurveTest, BlendsBetweenKeysAndHoldsOutsideThem) {
  // The keys are out of time order, so the values below hold only if the curve sorts them: 0.5 is
  // halfway from 0 up to 10, and 2.5 is three quarters of the way from 10 back down to 0, which
  // leaves 2.5.
  const AnimationCurve curve{{1, 10}, {0, 0}, {3, 0}};
  EXPECT_FLOAT_EQ(curve.Length(), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

struct PoseCase {
  float seconds;
  Vector3 position;
  float angle;
  float alpha;
};

class ClipKeyframesTest : public AnimationTest, public testing::WithParamInterface<PoseCase> {};

// One clip moves, turns a full circle and fades its object; each row is a moment of the play.
TEST_P(ClipKeyframesTest, DriveEveryPropertyAtTheirTimes) {
  // Starts at a value that no key yields, so the row for time 0 passes only once the callback has
  // been given a 0.
  float alpha = -1;
  auto clip = std::make_shared<AnimationClip>("Show");
  clip->Animate(TransformProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {2, 4, 0}}})
      .Animate(TransformProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {2, {0, 0, 360}}})
      .Animate([&alpha](GameObject&, float value) { alpha = value; }, {{0, 0}, {0.5f, 1}});
  MakeAnimated(clip)->Play("Show");
  Seconds(GetParam().seconds);

  const Transform& transform = object->GetTransform();
  EXPECT_NEAR(Vector3::Distance(transform.LocalPosition(), GetParam().position), 0, 1e-3);
  // The angle between the two rotations is compared, not their Euler values, since 270 and -90
  // degrees are the same turn.
  const float angle =
      Quaternion::Angle(transform.LocalRotation(), Quaternion::Euler(0, 0, GetParam().angle));
  EXPECT_NEAR(angle, 0, 0.1f);
  EXPECT_NEAR(alpha, GetParam().alpha, 1e-3);
}

// At 0.25 s the move is a quarter done, the turn is 0.25 / 2 * 360 = 45 degrees and the fade is
// halfway. From 1 s on the position holds its last key while the longer turn goes on.
INSTANTIATE_TEST_SUITE_P(Moments, ClipKeyframesTest,
                         testing::Values(PoseCase{0, {0, 0, 0}, 0, 0},
                                         PoseCase{0.25f, {0.5f, 1, 0}, 45, 0.5f},
                                         PoseCase{0.5f, {1, 2, 0}, 90, 1},
                                         PoseCase{1, {2, 4, 0}, 180, 1},
                                         PoseCase{1.5f, {2, 4, 0}, 270, 1}));

TEST_F(AnimationTest, ClipThatPlaysOnceEndsOnItsLastPose) {
  Animation* animation = MakeAnimated(Grow("Pop", 2, 0.5f));
  EXPECT_FLOAT_EQ(animation->Clip()->Length(), 0.5f);
  animation->Play();
  Seconds(0.25);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_TRUE(animation->IsPlaying("Pop"));
  EXPECT_NEAR(ScaleX(*object), 1.5f, 1e-3);
  // 0.25 + 0.3 s goes past the 0.5 s end, so the scale must land on the last key itself and not on
  // the last sample before it.
  Seconds(0.3);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(ScaleX(*object), 2);
}

TEST_F(AnimationTest, LoopingClipWrapsUntilStopped) {
  Animation* animation = MakeAnimated(Grow("Pulse", 2, 1, WrapMode::Loop));
  animation->Play();
  // 2.5 s of a 1 s loop is halfway through the third pass, so the scale is 1 + 0.5 * (2 - 1) =
  // 1.5.
  Seconds(2.5);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_NEAR(ScaleX(*object), 1.5f, 1e-3);
  animation->Stop();
  Seconds(0.25);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_NEAR(ScaleX(*object), 1.5f, 1e-3) << "a stop leaves the pose";
}

TEST_F(AnimationTest, PlayingAgainGoesOnAndAnotherClipTakesOver) {
  Animation* animation = MakeAnimated(Grow("Slow", 2, 1));
  animation->AddClip(Grow("Shrink", 0, 1));
  animation->Play("Slow");
  Seconds(0.5);
  // Playing the clip that is already running keeps its time: 0.75 s gives 1.75, where a restart
  // would give 1.25.
  animation->Play("Slow");
  Seconds(0.25);
  EXPECT_NEAR(ScaleX(*object), 1.75f, 1e-3) << "no rewind";
  EXPECT_TRUE(animation->Play("Shrink"));
  EXPECT_FLOAT_EQ(ScaleX(*object), 1) << "a new clip starts on its first pose";
  Seconds(0.5);
  EXPECT_NEAR(ScaleX(*object), 0.5f, 1e-3);
  EXPECT_FALSE(animation->IsPlaying("Slow"));
}

TEST_F(AnimationTest, UnknownClipWarnsAndChangesNothing) {
  Animation* animation = MakeAnimated(Grow("Pop", 2, 1));
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_TRUE(Log::Contains("The animation on 'Animated' has no clip named 'Missing'"));
  Animation* bare = GameObject::Create("Bare")->AddComponent<Animation>();
  EXPECT_FALSE(bare->Play());
}

TEST_F(AnimationTest, CurvesReachDescendantsByPath) {
  auto clip = std::make_shared<AnimationClip>("Splash");
  // The second path matches no descendant; its curve must neither fall back to the object itself
  // nor keep the first one from playing.
  clip->Animate(TransformProperty::LocalScale, {{0, {0, 0, 0}}, {1, {2, 2, 2}}}, "Drops/Big")
      .Animate(TransformProperty::LocalScale, {{0, {0, 0, 0}}, {1, {2, 2, 2}}}, "Nowhere");
  Animation* animation = MakeAnimated(clip);
  // The descendants are attached only after the clip was added, so the paths have to be resolved
  // later than AddClip.
  GameObject* drops = GameObject::Create("Drops");
  GameObject* big = GameObject::Create("Big");
  drops->GetTransform().SetParent(&object->GetTransform());
  big->GetTransform().SetParent(&drops->GetTransform());
  animation->Play();
  Seconds(0.5);
  EXPECT_NEAR(ScaleX(*big), 1, 1e-3);
  EXPECT_FLOAT_EQ(ScaleX(*object), 1);
  EXPECT_FLOAT_EQ(ScaleX(*drops), 1);
}

TEST_F(AnimationTest, RunsInGameTimeAndPlaysAutomaticallyWhenBuilt) {
  Animation* animation = nullptr;
  // Nothing here calls Play: the component has to start its clip by itself once the loaded scene
  // runs.
  Engine().Scenes().AddBuildScene("Game",
                                  [&](Scene&) { animation = MakeAnimated(Grow("Idle", 3, 1)); });
  Engine().Scenes().LoadScene("Game");
  Frames(1);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->IsPlaying());
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_TRUE(animation->IsPlaying()) << "frozen with the game";
  Time::SetTimeScale(1);
  // The frozen second adds nothing to the clip's time, so it takes these 1.05 s to get past its 1
  // s length.
  Seconds(1.05);
  EXPECT_FALSE(animation->IsPlaying());
}
