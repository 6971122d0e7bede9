#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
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
  child.SetPosition({10, 4, 0});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValuesAsAsked) {
  Transform& parent = Make("Parent");
  parent.SetPosition({5, 5, 0});
  Transform& kept = Make("Kept");
  kept.SetPosition({1, 1, 0});
  kept.SetParent(&parent);
  ExpectNear(kept.Position(), {1, 1, 0});
  ExpectNear(kept.LocalPosition(), {-4, -4, 0});

  Transform& local = Make("Local");
  local.SetPosition({1, 1, 0});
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
  child.SetParent(nullptr);
  EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

TEST_F(TransformTest, RotateAndTranslateInSelfAndWorldSpace) {
  Transform& t = Make("T");
  t.Rotate({0, 0, 90});
  t.Translate({1, 0, 0});
  ExpectNear(t.Position(), {0, 1, 0});
  t.Translate({1, 0, 0}, Space::World);
  ExpectNear(t.Position(), {1, 1, 0});
  t.RotateAround({0, 0, 0}, Vector3::Forward(), 90);
  ExpectNear(t.Position(), {-1, 1, 0});
}
