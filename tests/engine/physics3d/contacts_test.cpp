/*
 * Drives small 3D scenes through the physics step and checks which contact hooks reach the
 * behaviours and where the bodies end up. A test places named objects, attaches a recorder that
 * appends lines such as "Ball CollisionEnter Piece" to the journal, steps some frames and compares
 * the journal with what it expects. The first name in a line is the object carrying the recorder,
 * the second is the one it met. Comparisons with a full list over several frames drop the stay
 * lines first, since their number depends on how long the contact lasts.
 */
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
  // Keeps a copy of the collision, then overwrites the ball's velocity from inside the hook, so a
  // write made while contacts are being reported has to take effect.
  struct Bouncer : Behaviour {
    std::vector<Collision> hits;
    void OnCollisionEnter(const Collision& collision) override {
      hits.push_back(collision);
      GetComponent<Rigidbody>()->SetVelocity({0, 50, 0});
    }
  };
  auto* bouncer = ball->AddComponent<Bouncer>();
  // An assertion rather than an expectation, because hits[0] below needs at least one element.
  ASSERT_TRUE(Engine().RunUntil([&] { return !bouncer->hits.empty(); }, 2));
  // Refers into the vector, which a second landing could reallocate, so it is read before
  // Frames(10) and not after.
  const Collision& hit = bouncer->hits[0];
  EXPECT_EQ(hit.GetGameObject().Tag(), "Safe");
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0.1f, 0.05f);
  EXPECT_GT(hit.contacts[0].normal.y, 0.9f) << "up, give or take the mesh's inner edges";
  // Positive although the ball falls: it is the piece's velocity minus the ball's. A free fall of
  // 1.7 units at 120 already gives sqrt(2 * 120 * 1.7), about 20.2.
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
  // An empty journal would also result from a ball that never moved, so the height proves that it
  // fell past the sector.
  EXPECT_LT(ball->GetTransform().Position().y, -1);
}

TEST_F(Physics3DTest, AFastBallDoesNotTunnelThroughAThinMesh) {
  RingSector("Piece", 0);
  // At 60 units per second a step of 1/60 s would carry the ball a whole unit, so testing just its
  // end positions could miss the thin piece.
  GameObject* ball = Ball("Ball", {2, 2, -0.5f}, {0, -60, 0});
  ball->AddComponent<ContactJournal3D>(journal);
  Frames(30);
  EXPECT_THAT(journal, Contains("Ball CollisionEnter Piece"));
  // The hook alone is not enough: the ball must also still be above the mesh afterwards.
  EXPECT_GT(ball->GetTransform().Position().y, 0);
}

TEST_F(Physics3DTest, RemovingTheBallsColliderAtRunTimeEndsItsContacts) {
  Box("Ground", {0, 0, 0}, {10, 1, 10})->AddComponent<ContactJournal3D>(journal);
  GameObject* ball = Ball("Ball", {0, 1, 0});
  Frames(30);
  // Makes sure a lasting contact exists, otherwise the silence checked below would prove nothing.
  ASSERT_THAT(journal, Contains("Ground CollisionStay Ball"));
  DestroyImmediate(ball->GetComponent<SphereCollider>());
  // Cleared after the removal, so lines logged by the removal itself do not count, while a stay or
  // exit in the later frames fails the test.
  journal.clear();
  Frames(30);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_LT(ball->GetTransform().Position().y, 0) << "with no shape left it falls through";
}

TEST_F(Physics3DTest, AnObjectDestroyedInAContactHookIsGoneSafely) {
  struct Breaker : Behaviour {
    void OnCollisionEnter(const Collision& collision) override {
      // Destroys the other party while contacts are still being delivered; the ball has a recorder
      // of its own that takes part in the same contact.
      DestroyImmediate(&collision.GetGameObject());
    }
  };
  Box("Ground", {0, 0, 0}, {10, 1, 10})->AddComponent<Breaker>();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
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
  Reach(*player, 1.5f);
  // The coin's near face lies at z 1.2 - 0.5 = 0.7, inside the 1.5 given to Reach, while the
  // player passes along z 0.
  Box("Coin", {0, 0, 1.2f}, {1, 1, 1})->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(120);
  // The list is exact, so a line about the trigger overlapping the player's own sphere would fail
  // it.
  EXPECT_THAT(WithoutStays(journal),
              ElementsAre("Player TriggerEnter Coin", "Player TriggerExit Coin"));
}

TEST_F(Physics3DTest, ABodySwitchedOffWhileItsSceneIsBuiltTakesNoPartInPhysics) {
  const ObjectTemplate spare{"Spare", [](GameObject& root) {
                               root.AddComponent<Rigidbody>()->SetIsKinematic(true);
                               root.AddComponent<SphereCollider>()->SetRadius(1);
                             }};
  // The builder captures spare and the journal by reference, so the scene has to be loaded while
  // this test's locals are alive.
  Engine().Scenes().AddBuildScene("Field", [&](Scene&) {
    // Body and sphere are built active and switched off within the same scene build, before a step
    // has run. Left active, the sphere of radius 1 would lie in the ball's path.
    Instantiate(spare, {0, 0, 0}, Quaternion::Identity())->SetActive(false);
    Ball("Ball", {0, 3, 0})->AddComponent<ContactJournal3D>(journal);
  });
  SceneManager::LoadScene("Field");
  Frames(60);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_LT(GameObject::Find("Ball")->GetTransform().Position().y, -1)
      << "it fell through where the switched-off body is";
}

TEST_F(Physics3DTest, CollidersMovingWithOneRigidbodyNeverTouchEachOther) {
  Physics::SetGravity({0, 0, 0});
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<Rigidbody>();  // drifting, as the walls of the jelly game do
  for (const auto& [name, x] : {std::pair{"Left", -0.5f}, std::pair{"Gate", 0.5f}}) {
    // The parts are 2 wide and centred at -0.5 and 0.5, so they span -1.5 to 0.5 and -0.5 to 1.5
    // and share the middle unit.
    GameObject* part = Box(name, {}, {2, 2, 1}, true);  // the two overlap
    part->GetTransform().SetParent(&wall->GetTransform(), false);
    part->GetTransform().SetLocalPosition({x, 0, 0});
    part->AddComponent<ContactJournal3D>(journal);
  }
  Box("Jelly", {0, 0, 5}, {1, 1, 1})->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Frames(5);
  EXPECT_THAT(journal, IsEmpty());
  // Brings both parts onto the jelly in one move, so that a single frame reports both and their
  // order can be compared.
  wall->GetTransform().SetPosition({0, 0, 5});
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Left TriggerEnter Jelly", "Gate TriggerEnter Jelly"))
      << "hooks run in the order the colliders were made";
}

// A hand moved within its arm, solid or a trigger, is met where it is now.
TEST_F(Physics3DTest, AColliderMovedWithinItsRigidbodyIsMetWhereItIsNow) {
  Physics::SetGravity({0, 0, 0});
  for (const bool trigger : {false, true}) {
    // Also drops lines logged when the previous round's objects were destroyed.
    journal.clear();
    GameObject* arm = GameObject::Create("Arm");
    arm->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = GameObject::Create("Hand");
    hand->GetTransform().SetParent(&arm->GetTransform(), false);
    hand->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
    GameObject* goal = Box("Goal", {5, 0, 0}, {1, 1, 1}, true);
    goal->AddComponent<ContactJournal3D>(journal);
    // Steps with the hand at rest first, so the later move changes a collider the physics already
    // holds.
    Frames(3);
    EXPECT_THAT(journal, IsEmpty()) << "trigger: " << trigger;
    hand->GetTransform().SetLocalPosition({5, 0, 0});
    Frames(2);
    hand->GetTransform().SetLocalPosition({0, 0, 0});
    Frames(2);
    EXPECT_THAT(WithoutStays(journal),
                ElementsAre("Goal TriggerEnter Hand", "Goal TriggerExit Hand"))
        << "trigger: " << trigger;
    DestroyImmediate(arm);
    // A goal left over would record the next round's hand as well and double the expected lines.
    DestroyImmediate(goal);
  }
}

// Triggers ride on their rigidbody's own body until it gets a solid collider too.
TEST_F(Physics3DTest, ATriggerGoesOnMeetingWhenItsRigidbodyGainsASolidCollider) {
  Physics::SetGravity({0, 0, 0});
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<Rigidbody>()->SetIsKinematic(true);
  player->AddComponent<ContactJournal3D>(journal);
  Reach(*player, 1.5f);
  Box("Coin", {0, 0, 1.2f}, {1, 1, 1});
  // The top face lies at y -2 + 0.5 = -1.5, exactly the distance given to Reach.
  Box("Ground", {0, -2, 0}, {10, 1, 10}, true);
  Frames(2);
  // Its half size of 0.25 touches neither the coin at 0.7 nor the ground at -1.5, so it adds no
  // contacts itself. The exact list below then shows that gaining it neither ends nor repeats the
  // trigger's contacts.
  player->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  Frames(2);
  player->GetTransform().SetPosition({0, 0, -20});
  Frames(2);
  EXPECT_THAT(WithoutStays(journal),
              ElementsAre("Player TriggerEnter Coin", "Player TriggerEnter Ground",
                          "Player TriggerExit Coin", "Player TriggerExit Ground"));
}

// A tower turned by the player carries its pieces: they are static, yet met where they are now.
TEST_F(Physics3DTest, AStaticColliderCarriedByItsParentIsMetWhereItIsNow) {
  Physics::SetGravity({0, -120, 0});
  GameObject* tower = GameObject::Create("Tower");
  RingSector("Piece", 0)->GetTransform().SetParent(&tower->GetTransform(), false);
  Frames(3);  // long enough for the broad phase to file the piece as resting
  // Half a turn about y takes x, z to -x, -z, so the spot at 2, -0.5 under the first ball moves to
  // -2, 0.5 under the second.
  tower->GetTransform().SetEulerAngles({0, 180, 0});  // the sector now spans -x, +z
  GameObject* missed = Ball("Missed", {2, 3, -0.5f});
  GameObject* met = Ball("Met", {-2, 3, 0.5f});
  met->AddComponent<ContactJournal3D>(journal);
  Frames(30);
  EXPECT_THAT(journal, Contains("Met CollisionEnter Piece"));
  EXPECT_LT(missed->GetTransform().Position().y, -1) << "where the piece was is empty";
}

// A trigger meets a box as the shapes themselves lie, not as their bounds do.
TEST_F(Physics3DTest, TriggersMeetABoxWhereTheShapesTouch) {
  Physics::SetGravity({0, 0, 0});
  const struct {
    // The zone's edge is at 0.5, 0.5. A sphere centre at 0.9, 0.9 is 0.4 * sqrt(2) = 0.566 from
    // it, beyond the radius 0.5; at 0.85, 0.85 it is 0.495, just within.
    bool sphere;  // else a unit box, turned about z
    // Along x two half sizes of 0.5 make 1, so 1.005 leaves a gap of 0.005, which still counts as
    // touching, and 1.1 leaves 0.1, which does not.
    Vector3 at;
    // At 45 degrees the mover's face looks at the zone's corner, 0.707 from the origin. For 0.9,
    // 0.9 the face is at 1.273 - 0.5 = 0.773 and stays clear; for 0.75, 0.75 it is at 0.561 and
    // cuts in.
    float turnedDegrees;
    bool meets;
    const char* why;
  } cases[] = {
      {false, {0.9f, 0, 0}, 0, true, "overlapping"},
      {false, {1.005f, 0, 0}, 0, true, "within the touch distance"},
      {false, {1.1f, 0, 0}, 0, false, "a gap between them"},
      {false, {0.9f, 0.9f, 0}, 45, false, "bounds overlap, the turned box's face keeps clear"},
      {false, {0.75f, 0.75f, 0}, 45, true, "the turned box's face cuts the corner"},
      {true, {0.9f, 0, 0}, 0, true, "a sphere over a face"},
      {true, {1.005f, 0, 0}, 0, true, "a sphere within the touch distance"},
      {true, {0.9f, 0.9f, 0}, 0, false, "bounds overlap, the sphere keeps clear of the edge"},
      {true, {0.85f, 0.85f, 0}, 0, true, "a sphere over the edge"},
  };
  for (const auto& c : cases) {
    GameObject* zone = Box("Zone", {}, {1, 1, 1}, true);
    GameObject* mover = GameObject::Create("Mover");
    mover->GetTransform().SetPosition(c.at);
    mover->GetTransform().SetEulerAngles({0, 0, c.turnedDegrees});
    if (c.sphere) {
      mover->AddComponent<SphereCollider>()->SetRadius(0.5f);
      mover->GetComponent<SphereCollider>()->SetIsTrigger(true);
    } else {
      mover->AddComponent<BoxCollider>()->SetIsTrigger(true);
    }
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    mover->AddComponent<ContactJournal3D>(journal);
    Frames(2);
    EXPECT_EQ(!journal.empty(), c.meets) << c.why;
    DestroyImmediate(zone);
    DestroyImmediate(mover);
    // Comes after both are destroyed, so lines logged by that cannot pass for a contact of the
    // next case.
    journal.clear();
  }
}

// Colliders carrying one mesh share its shape; it lives while any of them does.
TEST_F(Physics3DTest, MeshCollidersOfOneMeshStayWholeWhenOneGoes) {
  Physics::SetGravity({0, -120, 0});
  GameObject* first = RingSector("First", 0);
  GameObject* twice = RingSector("Twice", 0);
  twice->GetTransform().SetLocalScale({2, 1, 2});  // the same mesh at another scale
  GameObject* second = RingSector("Second", 0);
  Frames(1);
  // A frame has run with all three in place, so the mesh's shape is in use by the others when this
  // owner goes.
  DestroyImmediate(first);
  Frames(1);
  GameObject* onTwice = Ball("OnTwice", {5, 3, -0.5f});  // beyond the unscaled sector
  GameObject* onSecond = Ball("OnSecond", {2, 3, -0.5f});
  onTwice->AddComponent<ContactJournal3D>(journal);
  onSecond->AddComponent<ContactJournal3D>(journal);
  Frames(30);
  EXPECT_THAT(journal, Contains("OnSecond CollisionEnter Second"));
  EXPECT_THAT(journal, Contains("OnTwice CollisionEnter Twice"));
  DestroyImmediate(second);
  // The last user of the mesh goes here, which ends the shared shape while the engine is still
  // running.
  DestroyImmediate(twice);
}
