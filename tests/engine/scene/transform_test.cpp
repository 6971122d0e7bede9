/*
 * Checks how position, rotation and scale carry down a chain of parents, and how reparenting and
 * sibling order behave. The first tests compare hand-worked values within a small tolerance. The
 * last makes hundreds of pseudo-random changes and compares each world pose, bit for bit, with one
 * recomputed from local values. For that to hold, the engine must combine the values with the same
 * operations in the same order as the recomputation here.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// The world pose worked out afresh from the local values up the hierarchy.
Pose WalkUp(const Transform& t) {
  // At a root the local values are the world values, which ends the recursion.
  if (!t.GetParent()) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  const Pose up = WalkUp(*t.GetParent());
  // The order matters: scale, then rotate, then offset. With a parent at (10, 0, 0), turned 90
  // degrees about z and scaled by 2, local (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10,
  // 2, 0).
  return {up.position + up.rotation * Vector3::Scale(up.scale, t.LocalPosition()),
          up.rotation * t.LocalRotation(), Vector3::Scale(up.scale, t.LocalScale())};
}

// Bit for bit, so that a replay re-simulates exactly; NaN included.
template <typename T>
bool SameBits(const T& a, const T& b) {
  // Also tells 0 from -0, which == would call equal. T must have no padding, as those bytes would
  // be compared too.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

class TransformTest : public testing_support::EngineTest {
 protected:
  Transform& Make(const char* name) { return GameObject::Create(name)->GetTransform(); }
};

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
  Transform& parent = Make("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("Child");
  child.SetParent(&parent, false);
  child.SetLocalPosition({1, 0, 0});

  ExpectNear(child.Position(), {10, 2, 0});
  ExpectNear(child.EulerAngles(), {0, 0, 90});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  // The same steps undone: the offset from the parent is (0, 4, 0), turned back it is (4, 0, 0),
  // and divided by the scale (2, 0, 0).
  child.SetPosition({10, 4, 0});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValuesAsAsked) {
  Transform& parent = Make("Parent");
  parent.SetPosition({5, 5, 0});
  Transform& kept = Make("Kept");
  kept.SetPosition({1, 1, 0});
  // By default the world pose is kept and the local position makes up for it: 1 - 5 = -4 on both
  // axes.
  kept.SetParent(&parent);
  ExpectNear(kept.Position(), {1, 1, 0});
  ExpectNear(kept.LocalPosition(), {-4, -4, 0});

  Transform& local = Make("Local");
  local.SetPosition({1, 1, 0});
  // With false the local values are kept, so the object moves in the world: 5 + 1 = 6.
  local.SetParent(&parent, false);
  ExpectNear(local.LocalPosition(), {1, 1, 0});
  ExpectNear(local.Position(), {6, 6, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Transform& parent = Make("Parent");
  Transform& a = Make("A");
  Transform& b = Make("B");
  Transform& c = Make("C");
  for (Transform* t : {&a, &b, &c}) t->SetParent(&parent);
  // The order goes from A B C to C A B, then to C B A after the next line.
  c.SetAsFirstSibling();
  a.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(0), &c);
  EXPECT_EQ(parent.GetChild(1), &b);
  EXPECT_EQ(parent.GetChild(2), &a);
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  b.SetSiblingIndex(0);
  EXPECT_EQ(parent.GetChild(0), &b);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  Transform& parent = Make("Parent");
  Transform& child = Make("Child");
  child.SetParent(&parent);
  // Accepting this would close a loop, and a walk up the parents would never reach a root. The
  // call is logged and changes nothing.
  parent.SetParent(&child);
  EXPECT_EQ(parent.GetParent(), nullptr);
  EXPECT_TRUE(Log::Contains("Cannot make 'Parent' a child of its own descendant 'Child'"));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
  Transform& inactive = Make("Inactive");
  inactive.GetGameObject().SetActive(false);
  Transform& child = Make("Child");
  child.SetParent(&inactive);
  EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
  // The child's own flag was never changed, so leaving the inactive parent is enough to make it
  // active again.
  child.SetParent(nullptr);
  EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

TEST_F(TransformTest, RotateAndTranslateInSelfAndWorldSpace) {
  Transform& t = Make("T");
  t.Rotate({0, 0, 90});
  // Moves along the object's own x axis, which after the quarter turn points along world y.
  t.Translate({1, 0, 0});
  ExpectNear(t.Position(), {0, 1, 0});
  t.Translate({1, 0, 0}, Space::World);
  ExpectNear(t.Position(), {1, 1, 0});
  // A quarter turn about z through the origin takes (x, y) to (-y, x), so (1, 1) ends at (-1, 1).
  t.RotateAround({0, 0, 0}, Vector3::Forward(), 90);
  ExpectNear(t.Position(), {-1, 1, 0});
}

// The world pose is kept between changes; whatever changes, up the hierarchy or of it, what is
// read must be exactly what a fresh walk up the parents gives.
TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeAboveIt) {
  std::vector<Transform*> all;
  for (int i = 0; i < 8; ++i) all.push_back(&Make("T"));
  // The fixed seed makes the same build repeat the same changes, so a reported step can be run
  // again.
  std::mt19937 random(7);
  auto pick = [&] { return all[random() % all.size()]; };
  auto number = [&] { return std::uniform_real_distribution<float>(-3, 3)(random); };
  auto vector = [&] { return Vector3{number(), number(), number()}; };
  for (int step = 0; step < 600; ++step) {
    Transform& t = *pick();
    switch (random() % 9) {
      case 0: t.SetLocalPosition(vector()); break;
      case 1: t.SetLocalEulerAngles(vector() * 60); break;
      case 2: t.SetLocalScale(vector()); break;
      case 3: t.SetPosition(vector()); break;
      case 4: t.SetRotation(Quaternion::Euler(vector() * 60)); break;
      // About one call in four unparents. Otherwise the pick may be t itself or one of its
      // descendants, and the poses must still match after such a request.
      case 5: t.SetParent(random() % 4 == 0 ? nullptr : pick(), random() % 2 == 0); break;
      case 6: t.RotateAround(vector(), Vector3::Up(), number() * 60); break;
      case 7: t.Translate(vector(), Space::World); break;
      default: t.LookAt(vector()); break;
    }
    // Checks all eight, not just the changed one, as a change shows in every descendant. Reading
    // them also makes the engine hold a pose for each, which the next change must then replace.
    for (const Transform* each : all) {
      const Pose fresh = WalkUp(*each);
      ASSERT_TRUE(SameBits(each->Position(), fresh.position)) << step;
      ASSERT_TRUE(SameBits(each->Rotation(), fresh.rotation)) << step;
      ASSERT_TRUE(SameBits(each->LossyScale(), fresh.scale)) << step;
    }
  }
}
