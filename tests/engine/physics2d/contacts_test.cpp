/*
 * Drops balls onto boxes and into sensors to check what 2D contact hooks receive and what they may
 * do. Small behaviours declared inside the tests record a collision, deactivate their object,
 * destroy the other one or throw. The tests then run frames past the first touch, so that trouble
 * left behind by a hook would show in the journal, the log, the resting height or a point query.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics2d/Physics2DFixture.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Physics2DTest, LandingReportsTheOtherColliderContactPointsAndImpactVelocity) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1});
  ground->SetTag("Floor");
  GameObject* ball = Ball("Ball", {0, 3});
  struct Landing : Behaviour {
    std::vector<Collision2D> hits;
    // Stores a copy, so the contact points can be examined after the hook has returned.
    void OnCollisionEnter2D(const Collision2D& collision) override { hits.push_back(collision); }
  };
  auto* landing = ball->AddComponent<Landing>();
  Frames(120);
  // One hit in two seconds means that lying on the ground does not count as landing again.
  ASSERT_EQ(landing->hits.size(), 1u);
  const Collision2D& hit = landing->hits[0];
  EXPECT_EQ(hit.GetGameObject().Tag(), "Floor");
  EXPECT_EQ(hit.collider->GetName(), "Ground");
  EXPECT_EQ(hit.otherCollider->GetName(), "Ball");
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f);
  // The ball falls 2 units, from y = 3 to 1, and arrives at about 6.3. The value is the other
  // side's velocity minus its own, hence positive.
  EXPECT_GT(hit.relativeVelocity.y, 5.0f) << "the ground comes up at the falling ball";
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f) << "it rests on the ground";
}

TEST_F(Physics2DTest, HooksReachTheRigidbodyObjectWhenTheColliderIsOnAChild) {
  Box("Ground", {0, 0}, {10, 1});
  GameObject* body = GameObject::Create("Body");
  body->GetTransform().SetPosition({0, 3, 0});
  body->AddComponent<Rigidbody2D>();
  body->AddComponent<ContactJournal2D>(journal);
  GameObject* foot = GameObject::Create("Foot");
  // Passing false keeps the child's local position of zero, so the foot sits at the body's centre
  // and not at the world origin.
  foot->GetTransform().SetParent(&body->GetTransform(), false);
  foot->AddComponent<CircleCollider2D>();
  Frames(90);
  EXPECT_THAT(journal, Contains("Body CollisionEnter Ground"));
  EXPECT_NEAR(body->GetTransform().Position().y, 1.0f, 0.05f)
      << "the child's shape carries the body";
}

TEST_F(Physics2DTest, DeactivatingInAHookEndsTheTouchWithoutFurtherHooks) {
  struct Vanish : Behaviour {
    void OnTriggerEnter2D(Collider2D&) override { GetGameObject().SetActive(false); }
  };
  Box("Sensor", {0, 0}, {4, 4}, true)->AddComponent<ContactJournal2D>(journal);
  GameObject* ball = Ball("Ball", {0, 0});
  ball->AddComponent<Vanish>();
  ball->AddComponent<ContactJournal2D>(journal);
  Frames(10);
  EXPECT_THAT(journal, testing::Not(Contains(testing::HasSubstr("Stay"))));
  EXPECT_THAT(journal, testing::Not(Contains(testing::HasSubstr("Exit"))));
  EXPECT_FALSE(ball->ActiveSelf());
  // Both objects are centred here, so finding the sensor shows that the inactive ball is no longer
  // in the query.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetName(), "Sensor");
}

TEST_F(Physics2DTest, AnObjectDestroyedInAContactHookIsGoneSafely) {
  struct Breaker : Behaviour {
    bool immediate = false;
    void OnCollisionEnter2D(const Collision2D& collision) override {
      GameObject* other = &collision.GetGameObject();
      if (immediate)
        DestroyImmediate(other);
      else
        Destroy(other);
    }
    // Reads from the other collider, so a stay reported for a destroyed ball would touch an object
    // that is gone.
    void OnCollisionStay2D(const Collision2D& collision) override {
      (void)collision.collider->GetName();
    }
  };
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "deferred");
    RestartEngine();
    Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f;
    Box("Ground", {0, 0}, {10, 1})->AddComponent<Breaker>()->immediate = immediate;
    // The Ref turns false once its object is destroyed, where a raw pointer would go on looking
    // valid.
    const Ref<GameObject> ball = Ball("Ball", {0, 2});
    Frames(60);
    EXPECT_FALSE(ball);
    // An exception leaving a hook is logged with the word "failed", so this also catches errors
    // that did not stop the run.
    EXPECT_FALSE(Log::Contains("failed"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
  }
}

TEST_F(Physics2DTest, AHookThatThrowsIsLoggedAndTheStepGoesOn) {
  struct Thrower : Behaviour {
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
  };
  Box("Ground", {0, 0}, {10, 1})->AddComponent<Thrower>();
  GameObject* ball = Ball("Ball", {0, 3});
  Frames(120);
  EXPECT_TRUE(Log::Contains("OnCollisionEnter2D failed: boom"));
  // The ball still comes to rest on the ground, so the throw cut off neither this step nor later
  // ones.
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f);
}
