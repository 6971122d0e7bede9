/*
 * Gives 2D physics tests a small scene kit and a recorder for contact hooks. Ball and Box create
 * objects that the engine then steps, and a ContactJournal2D added to one of them turns each hook
 * call into a line of text. Journals given the same vector share it, so their lines stand in the
 * order in which the hooks ran, and tests compare that list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/engine/physics/WithoutStays.h"
#include "tests/support/EngineTest.h"

// One fixed step per frame; a journal of the contact hooks.
class Physics2DTest : public testing_support::EngineTest {
 protected:
  Physics2DTest() { Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f; }

  std::vector<std::string> journal;

  engine::GameObject* Ball(const std::string& name, engine::Vector2 at,
                           engine::Vector2 velocity = {}) {
    auto* ball = engine::GameObject::Create(name);
    ball->GetTransform().SetPosition({at.x, at.y, 0});
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    // The added rigidbody makes the ball fall under the scene's gravity unless a test turns that
    // off.
    ball->AddComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
    return ball;
  }
  // The box gets no rigidbody, so it stays put as ground or sensor; a test that wants a falling
  // crate adds one.
  engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                          bool trigger = false) {
    auto* box = engine::GameObject::Create(name);
    box->GetTransform().SetPosition({at.x, at.y, 0});
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return box;
  }
};

// Writes "<receiver> <hook> <other>" for every 2D contact hook.
class ContactJournal2D : public engine::Behaviour {
 public:
  explicit ContactJournal2D(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    // The collision's collider is the other party, so the line reads the same way round as for
    // triggers.
    Note("CollisionEnter", *c.collider);
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    Note("CollisionStay", *c.collider);
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    Note("CollisionExit", *c.collider);
  }

 private:
  void Note(const char* hook, const engine::Collider2D& other) {
    journal_.push_back(GetName() + " " + hook + " " + other.GetName());
  }
  // Refers to the caller's vector without owning it, so that vector must exist for as long as
  // hooks can arrive.
  std::vector<std::string>& journal_;
};
