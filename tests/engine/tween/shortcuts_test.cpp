/*
 * Drives the transform and colour shortcuts, the transforms on a child whose parent sits at x 10,
 * so that world and local results differ and a mix-up shows. Tests let a tween reach its end and
 * compare the final value, or sample it from OnUpdate to judge the path: how far a punch or shake
 * swings and whether it returns. Several tests run tweens one after another on the same object, so
 * a later expectation builds on where the earlier tween left it.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/core/Random.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using testing::ElementsAre;

class ShortcutsTest : public TweenFixture {
 protected:
  Transform& parent = GameObject::Create("Parent")->GetTransform();
  // Must be declared after parent: members are initialised in declaration order, and MakeChild
  // uses parent.
  Transform& object = MakeChild();

 private:
  Transform& MakeChild() {
    parent.SetPosition({10, 0, 0});
    auto& child = GameObject::Create("Object")->GetTransform();
    child.SetParent(&parent, false);
    return child;
  }
};

void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ShortcutsTest, MovesReachTheirEndInWorldOrLocalSpaceAndOneAxisLeavesTheOthers) {
  DOMove(object, {12, 2, 0}, 0.5f);
  Seconds(0.5);
  ExpectVector(object.LocalPosition(), {2, 2, 0});
  DOLocalMove(object, {1, 1, 1}, 0.5f);
  Seconds(0.5);
  ExpectVector(object.Position(), {11, 1, 1});
  // Both tweens change the same position in the same frames, so either would undo the other if it
  // wrote more than its own axis. z keeps the 1 from the move before.
  DOLocalMoveY(object, 5, 0.5f);
  DOMoveX(object, 20, 0.5f);
  Seconds(0.5);
  ExpectVector(object.Position(), {20, 5, 1});
}

TEST_F(ShortcutsTest, FastRotationTakesTheShortWayAndFullTurnsKeepTheirDegrees) {
  object.SetEulerAngles({0, 0, 350});
  DORotate(object, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(Mathf::DeltaAngle(object.EulerAngles().z, 0), 0, 1e-2);  // through 0, not 180
  Seconds(0.5);
  object.SetEulerAngles({0, 0, 0});
  // From 0 to 360 the short way is no turn at all; this mode keeps the degrees, so half the time
  // gives 180.
  DORotate(object, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(object.EulerAngles().z, 180, 1e-2);
  Seconds(0.5);
  EXPECT_NEAR(Mathf::DeltaAngle(object.EulerAngles().z, 0), 0, 1e-2);
  DOLocalRotate(object, {0, 90, 0}, 0.5f);
  Seconds(0.5);
  EXPECT_NEAR(object.LocalEulerAngles().y, 90, 1e-2);
}

TEST_F(ShortcutsTest, ScalesAreUniformOrPerAxis) {
  DOScale(object, 0.8f, 0.15f).SetEase(Ease::InQuad);
  Seconds(0.2);
  ExpectVector(object.LocalScale(), {0.8f, 0.8f, 0.8f});
  DOScaleY(object, 2, 0.1f);
  DOScaleX(object, 3, 0.1f);
  Seconds(0.2);
  ExpectVector(object.LocalScale(), {3, 2, 0.8f});
}

TEST_F(ShortcutsTest, PunchSwingsOutAndSettlesWhereItStarted) {
  float peak = 0, trough = 0;
  DOPunchScale(object, {0.1f, 0.1f, 0.1f}, 0.6f, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
    // peak holds the scale itself and trough the offset from the starting 1, so a swing to 0.95 is
    // recorded as -0.05.
    peak = std::max(peak, object.LocalScale().x);
    trough = std::min(trough, object.LocalScale().x - 1);
  });
  Seconds(0.7);
  ExpectVector(object.LocalScale(), {1, 1, 1}, 1e-6f);
  EXPECT_LE(peak, 1.1f + 1e-5f);  // frames sample the first, shortest swing near its top
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(trough, -0.05f);  // elasticity 1: it swings back past the start
}

TEST_F(ShortcutsTest, PunchWithoutElasticityNeverSwingsBehindTheStart) {
  float trough = 0;
  DOPunchPosition(object, {0, 1, 0}, 0.5f, 10, 0).OnUpdate([&] {
    trough = std::min(trough, object.LocalPosition().y);
  });
  Seconds(0.6);
  EXPECT_GE(trough, 0);
  ExpectVector(object.LocalPosition(), {0, 0, 0}, 1e-6f);
}

TEST_F(ShortcutsTest, ShakeStaysWithinItsStrengthEndsAtTheStartAndRepeatsWithTheSeed) {
  auto shake = [&] {
    // The same seed and the same starting position make the two runs comparable sample by sample.
    Random::InitState(42);
    object.SetLocalPosition({0, 0, 0});
    std::vector<Vector3> samples;
    DOShakePosition(object, 0.25f, 50, 50, 90, false, true).OnUpdate([&] {
      samples.push_back(object.LocalPosition());
    });
    Seconds(0.3);
    return samples;
  };
  const std::vector<Vector3> first = shake();
  // Ends the test here if too few frames were sampled, since first.back() below needs a non-empty
  // vector.
  ASSERT_GT(first.size(), 10u);
  float largest = 0;
  for (const Vector3& sample : first) {
    for (float axis : {sample.x, sample.y, sample.z}) largest = std::max(largest, std::abs(axis));
  }
  EXPECT_LE(largest, 50.0f);
  EXPECT_GT(largest, 10.0f);
  ExpectVector(first.back(), {0, 0, 0}, 1e-6f);
  EXPECT_EQ(shake(), first);
}

TEST_F(ShortcutsTest, SnappedShakeMovesByWholeUnits) {
  DOShakePosition(object, 0.5f, {5, 5, 0}, 10, 90, true).OnUpdate([&] {
    const Vector3 p = object.LocalPosition();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    EXPECT_EQ(p.z, 0);
  });
  Seconds(0.6);
}

TEST_F(ShortcutsTest, ScaleShakeEndsAtTheStartScale) {
  object.SetLocalScale({2, 2, 2});
  Tween shake = DOShakeScale(object, 1, 1, 10, 90, true);
  Seconds(0.5);
  EXPECT_NE(object.LocalScale(), Vector3(2, 2, 2));
  Seconds(0.6);
  EXPECT_FALSE(shake.IsActive());
  ExpectVector(object.LocalScale(), {2, 2, 2}, 1e-6f);
}

TEST_F(ShortcutsTest, FadeMovesOnlyTheAlphaAndColorTweensEveryChannel) {
  Color tint{0.2f, 0.4f, 0.6f, 1};
  DOFade([&] { return tint; }, [&](Color c) { tint = c; }, 0, 0.5f);
  Seconds(0.25);
  // The fade has to read the colour anew when it writes: with a colour kept from its start, red
  // would fall back to 0.2.
  tint.r = 0.9f;  // a colour change during the fade stays
  Seconds(0.3);
  EXPECT_EQ(tint, Color(0.9f, 0.4f, 0.6f, 0));
  DOColor([&] { return tint; }, [&](Color c) { tint = c; }, Color::White(), 0.5f);
  Seconds(0.6);
  EXPECT_EQ(tint, Color::White());
}

TEST_F(ShortcutsTest, DOKillStopsTheTransformsTweensAndDOPauseHoldsThem) {
  DOMove(object, {0, 5, 0}, 1);
  DOScale(object, 3, 1);
  Frames(5);
  EXPECT_EQ(DOPause(object), 2);
  const Vector3 held = object.LocalScale();
  Seconds(0.5);
  EXPECT_EQ(object.LocalScale(), held);
  // Paused tweens still belong to the object, so the kill finds the same two; the parent has none
  // of its own.
  EXPECT_EQ(DOKill(object), 2);
  EXPECT_EQ(DOKill(parent), 0);
}
