/*
 * Gives 3D physics tests ready-made objects and a recorder for contact hooks. The helpers create
 * balls with a rigidbody, boxes and ring pieces without one, and trigger spheres attached to an
 * existing object. A ContactJournal3D added to an object writes a line to the caller's vector for
 * each hook it receives. Since one vector can serve several journals, its order is the order of
 * the hook calls across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/engine/physics/WithoutStays.h"
#include "tests/support/EngineTest.h"

// One fixed step per frame; a journal of the contact hooks.
class Physics3DTest : public testing_support::EngineTest {
 protected:
  Physics3DTest() { Engine().GetTime().fixedDeltaTime = 1.0f / 60.0f; }

  std::vector<std::string> journal;

  engine::GameObject* Ball(const std::string& name, engine::Vector3 at,
                           engine::Vector3 velocity = {}) {
    auto* ball = engine::GameObject::Create(name);
    ball->GetTransform().SetPosition(at);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<engine::Rigidbody>()->SetVelocity(velocity);
    return ball;
  }
  // Without a rigidbody the box does not fall; tests add one where a moving crate is wanted.
  engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                          bool trigger = false) {
    auto* box = engine::GameObject::Create(name);
    box->GetTransform().SetPosition(at);
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return box;
  }
  // A trigger sphere on a child of the holder, named "Sensor".
  void Reach(engine::GameObject& holder, float radius) {
    auto* sensor = engine::GameObject::Create("Sensor");
    // Passing false keeps the local position at zero, which centres the sphere on the holder
    // wherever that stands.
    sensor->GetTransform().SetParent(&holder.GetTransform(), false);
    auto* reach = sensor->AddComponent<engine::SphereCollider>();
    reach->SetRadius(radius);
    reach->SetIsTrigger(true);
  }
  // A quarter ring, 1 to 3 from the y axis, from 0 to 90 degrees, 0.2 thick.
  engine::GameObject* RingSector(const std::string& name, float y) {
    auto* piece = engine::GameObject::Create(name);
    piece->GetTransform().SetPosition({0, y, 0});
    // The piece gets no rigidbody, as a mesh collider is refused on a dynamic one.
    piece->AddComponent<engine::MeshCollider>()->SetMesh(engine::RingSectorMesh(1, 3, 0.2f, 0, 90));
    return piece;
  }
};

// Writes "<receiver> <hook> <other>" for every 3D contact hook.
class ContactJournal3D : public engine::Behaviour {
 public:
  // Keeps only a reference, so the vector has to outlast the component's last hook.
  explicit ContactJournal3D(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", *c.collider);
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", *c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }

 private:
  void Note(const char* hook, const engine::Collider& other) {
    // The receiver's name comes first, so a touch between two journalled objects gives two lines
    // with the names swapped.
    journal_.push_back(GetName() + " " + hook + " " + other.GetName());
  }
  std::vector<std::string>& journal_;
};
