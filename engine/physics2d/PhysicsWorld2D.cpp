/*
 * Runs the Box2D world of one scene and turns its contacts into hooks. Step brings fixtures and
 * bodies in line with their transforms, lets Box2D solve, writes the poses back and only then
 * hands the touches to the ContactBook. User data on bodies and fixtures points to their Body2D
 * and Collider2D, which is how a Box2D contact leads back to engine objects. bodies_ owns nothing:
 * a Body2D adds and removes itself.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

Vector2 VelocityBefore(b2Fixture& fixture) {
  const auto* body = reinterpret_cast<Body2D*>(fixture.GetBody()->GetUserData().pointer);
  // The solver has already changed the current velocity when contacts are read: a body that hit at
  // 5 and stopped would report 0.
  const b2Vec2 velocity = body->VelocityBeforeStep();
  return {velocity.x, velocity.y};
}

// One side of a touch; the normal points from the other collider toward this one.
Collision2D SeenBy(Collider2D& self, Collider2D& other, Vector2 relativeVelocity) {
  Collision2D seen;
  seen.collider = &other;
  seen.otherCollider = &self;
  seen.relativeVelocity = relativeVelocity;
  return seen;
}

}  // namespace

const char* ContactHooks2D::HookName(ContactPhase phase, bool trigger) {
  // Both tables follow the order of ContactPhase, whose value is the index.
  static const char* const triggers[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
  static const char* const collisions[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                           "OnCollisionExit2D"};
  return (trigger ? triggers : collisions)[static_cast<int>(phase)];
}

const GameObject* ContactHooks2D::BodyObject(const Collider2D& collider) {
  const Rigidbody2D* rigidbody = collider.AttachedRigidbody();
  // Null for a collider on a body of its own, so that only its own object gets the hooks.
  return rigidbody ? &rigidbody->GetGameObject() : nullptr;
}

bool ContactHooks2D::Simulated(const Collider2D& collider) {
  return collider.IsSimulated();
}

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity) : world_({gravity.x, gravity.y}) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::Remove(Body2D& body) {
  std::erase(bodies_, &body);
}

void PhysicsWorld2D::FollowScales() {
  // Gathered first: a reshaped collider replaces fixtures in the lists being walked. A collider
  // met again through its next fixture has nothing left to do.
  std::vector<Collider2D*> colliders;
  for (Body2D* body : bodies_) {
    for (b2Fixture* fixture = body->Box2D().GetFixtureList(); fixture; fixture = fixture->GetNext())
      colliders.push_back(&ColliderOf(*fixture));
  }
  for (Collider2D* collider : colliders) collider->FollowScale();
}

void PhysicsWorld2D::SyncTransforms() {
  FollowScales();
  for (Body2D* body : bodies_) body->FollowTransform(0);
}

void PhysicsWorld2D::Step(float dt) {
  FollowScales();
  for (Body2D* body : bodies_) body->FollowTransform(dt);
  world_.Step(dt, velocityIterations, positionIterations);
  for (Body2D* body : bodies_) body->AfterStep();
  // Hooks may create or destroy bodies, so they wait until the loops over bodies_ are done and the
  // touches are copied out of Box2D's contact list.
  contacts_.Dispatch(Touches());
}

std::vector<ContactBook<ContactHooks2D>::Touch> PhysicsWorld2D::Touches() {
  std::vector<ContactBook<ContactHooks2D>::Touch> touches;
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D also lists pairs whose bounding boxes overlap while their shapes do not.
    if (!contact->IsTouching()) continue;
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    Collider2D& a = ColliderOf(fixtureA);
    Collider2D& b = ColliderOf(fixtureB);
    // B's velocity as A sees it; B gets the negative. With A at rest and B moving at (-3, 0), A is
    // told (-3, 0) and B (3, 0).
    const Vector2 relative = VelocityBefore(fixtureB) - VelocityBefore(fixtureA);
    // There is one contact per pair of fixtures, so colliders with several fixtures can appear
    // here more than once; the book merges them.
    auto& touch = touches.emplace_back(
        ContactBook<ContactHooks2D>::Touch{&a, &b, fixtureA.IsSensor() || fixtureB.IsSensor(),
                                           SeenBy(a, b, relative), SeenBy(b, a, -relative)});
    // Box2D computes no manifold for sensors, so a trigger has no contact points.
    if (touch.trigger) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vector2 normal{manifold.normal.x, manifold.normal.y};
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      const Vector2 point{manifold.points[i].x, manifold.points[i].y};
      // Box2D's normal points from A to B. Each side wants it toward itself, hence the negation
      // for A.
      touch.seenByA.contacts.push_back({point, -normal, manifold.separations[i]});
      touch.seenByB.contacts.push_back({point, normal, manifold.separations[i]});
    }
  }
  return touches;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point) {
  struct Query : b2QueryCallback {
    b2Vec2 point;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      // The query reports fixtures by bounding box, so the exact shape is tested here. Returning
      // true continues the search, false ends it.
      if (!fixture->TestPoint(point)) return true;
      found = &ColliderOf(*fixture);
      return false;
    }
  } query;
  query.point = {point.x, point.y};
  // Lets transforms moved since the last step count in the answer.
  SyncTransforms();
  const b2Vec2 margin{b2_linearSlop, b2_linearSlop};
  world_.QueryAABB(&query, {query.point - margin, query.point + margin});
  return query.found;
}

}  // namespace engine
