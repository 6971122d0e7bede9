#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics3d/Physics3DFixture.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Physics3DTest, BallDroppedOnARingSectorCollidesAndTakesABounceVelocity) {
  Physics::SetGravity({0, -120, 0});
  RingSector("Piece", 0)->SetTag("Safe");
  GameObject* ball = Ball("Ball", {2, 3, -0.5f});  // above the sector: it sweeps from +x toward -z
  struct Bouncer : Behaviour {
    std::vector<Collision> hits;
    void OnCollisionEnter(const Collision& collision) override {
      hits.push_back(collision);
      GetComponent<Rigidbody>()->SetVelocity({0, 50, 0});
    }
  };
  auto* bouncer = ball->AddComponent<Bouncer>();
  ASSERT_TRUE(Engine().RunUntil([&] { return !bouncer->hits.empty(); }, 2));
  const Collision& hit = bouncer->hits[0];
  EXPECT_EQ(hit.GetGameObject().Tag(), "Safe");
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0.1f, 0.05f);
  EXPECT_GT(hit.contacts[0].normal.y, 0.9f) << "up, give or take the mesh's inner edges";
  EXPECT_GT(hit.relativeVelocity.y, 20) << "it came down fast";
  Frames(10);
  EXPECT_GT(ball->GetTransform().Position().y, 3) << "the bounce carried it up";
}

TEST_F(Physics3DTest, BallOutsideTheSectorFallsPastIt) {
  RingSector("Piece", 0);
  GameObject* ball = Ball("Ball", {-2, 3, 0});
  ball->AddComponent<ContactJournal3D>(journal);
  Frames(60);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_LT(ball->GetTransform().Position().y, -1);
}

TEST_F(Physics3DTest, AFastBallDoesNotTunnelThroughAThinMesh) {
  RingSector("Piece", 0);
  GameObject* ball = Ball("Ball", {2, 2, -0.5f}, {0, -60, 0});
  ball->AddComponent<ContactJournal3D>(journal);
  Frames(30);
  EXPECT_THAT(journal, Contains("Ball CollisionEnter Piece"));
  EXPECT_GT(ball->GetTransform().Position().y, 0);
}

TEST_F(Physics3DTest, RemovingTheBallsColliderAtRunTimeEndsItsContacts) {
  Box("Ground", {0, 0, 0}, {10, 1, 10})->AddComponent<ContactJournal3D>(journal);
  GameObject* ball = Ball("Ball", {0, 1, 0});
  Frames(30);
  ASSERT_THAT(journal, Contains("Ground CollisionStay Ball"));
  DestroyImmediate(ball->GetComponent<SphereCollider>());
  journal.clear();
  Frames(30);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_LT(ball->GetTransform().Position().y, 0) << "with no shape left it falls through";
}

TEST_F(Physics3DTest, AnObjectDestroyedInAContactHookIsGoneSafely) {
  struct Breaker : Behaviour {
    void OnCollisionEnter(const Collision& collision) override {
      DestroyImmediate(&collision.GetGameObject());
    }
  };
  Box("Ground", {0, 0, 0}, {10, 1, 10})->AddComponent<Breaker>();
  const Ref<GameObject> ball = Ball("Ball", {0, 2, 0});
  ball->AddComponent<ContactJournal3D>(journal);
  Frames(60);
  EXPECT_FALSE(ball);
  EXPECT_FALSE(Log::Contains("failed"));
}

TEST_F(Physics3DTest, TriggerOnAChildOfARigidbodyReportsToTheBodyAndIgnoresIt) {
  Physics::SetGravity({0, 0, 0});
  GameObject* player = Ball("Player", {-5, 0, 0}, {10, 0, 0});
  player->AddComponent<ContactJournal3D>(journal);
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->GetTransform().SetParent(&player->GetTransform(), false);
  auto* reach = sensor->AddComponent<SphereCollider>();
  reach->SetRadius(1.5f);
  reach->SetIsTrigger(true);
  Box("Coin", {0, 0, 1.2f}, {1, 1, 1})->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(120);
  EXPECT_THAT(WithoutStays(journal),
              ElementsAre("Player TriggerEnter Coin", "Player TriggerExit Coin"));
}

TEST_F(Physics3DTest, ABodySwitchedOffWhileItsSceneIsBuiltTakesNoPartInPhysics) {
  const ObjectTemplate spare{"Spare", [](GameObject& root) {
                               root.AddComponent<Rigidbody>()->SetIsKinematic(true);
                               root.AddComponent<SphereCollider>()->SetRadius(1);
                             }};
  Engine().Scenes().AddBuildScene("Field", [&](Scene&) {
    Instantiate(spare, {0, 0, 0}, Quaternion::Identity())->SetActive(false);
    Ball("Ball", {0, 3, 0})->AddComponent<ContactJournal3D>(journal);
  });
  SceneManager::LoadScene("Field");
  Frames(60);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_LT(GameObject::Find("Ball")->GetTransform().Position().y, -1)
      << "it fell through where the switched-off body is";
}
