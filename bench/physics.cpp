// Cost of one fixed step with many bodies: 2D bodies piling up in a box, 3D spheres bouncing
// on mesh ring sectors. One fixed step per frame, so a frame is a fixed step plus the loop.
#include "engine/physics3d/Physics.h"

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

void Wall2D(Vector2 at, Vector2 size) {
  GameObject* wall = GameObject::Create("Wall");
  wall->GetTransform().SetPosition({at.x, at.y, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize(size);
}

void FixedStep2D(benchmark::State& state) {
  Engine engine;
  engine.GetTime().fixedDeltaTime = 1.0f / 60.0f;
  Wall2D({0, -11}, {22, 1});
  Wall2D({-11, 0}, {1, 22});
  Wall2D({11, 0}, {1, 22});
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* body = GameObject::Create("Body");
    body->GetTransform().SetPosition({Random::Range(-9.0f, 9.0f), Random::Range(-9.0f, 30.0f), 0});
    body->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    body->AddComponent<Rigidbody2D>();
  }
  engine.RunFrames(120);  // let the pile form, so contacts are steady
  for (auto _ : state) engine.Step();
  state.SetLabel("per fixed step");
}
BENCHMARK(FixedStep2D)->Arg(200)->Unit(benchmark::kMicrosecond);

// Balls that fall off the tower start again at the top, so contacts keep coming.
struct Respawn : Behaviour {
  void FixedUpdate() override {
    if (GetTransform().Position().y > -15) return;
    GetTransform().SetPosition({Random::Range(-3.0f, 3.0f), 6, Random::Range(-3.0f, 3.0f)});
    GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  }
};

void FixedStep3D(benchmark::State& state) {
  Engine engine;
  engine.GetTime().fixedDeltaTime = 1.0f / 60.0f;
  Physics::SetGravity({0, -30, 0});
  for (int layer = 0; layer < 5; ++layer) {
    GameObject* piece = GameObject::Create("Piece");
    piece->GetTransform().SetPosition({0, -3.0f * layer, 0});
    piece->AddComponent<MeshCollider>()->SetMesh(
        RingSectorMesh(0.5f, 4, 0.3f, 72.0f * layer, 72.0f * layer + 320));
  }
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform().SetPosition(
        {Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 10.0f), Random::Range(-3.0f, 3.0f)});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<Respawn>();
  }
  engine.RunFrames(120);
  for (auto _ : state) engine.Step();
  state.SetLabel("per fixed step");
}
BENCHMARK(FixedStep3D)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
