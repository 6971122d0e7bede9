/*
 * Builds the ball templates, one per skin. Register stores a builder for each path; when it runs,
 * Build makes the same body, collider, effects and controller for every skin, and only the trim
 * under the "Skin" child differs. Trim meshes are described as a list of mesh, position and
 * angles, made once and shared by all balls. Sizes here are in the ball's own space, where its
 * radius is 0.5, and the root's scale enlarges everything together.
 */
#include "app/Games/Helix/HelixBalls.h"

#include <array>
#include <string>

#include "app/Games/Helix/HelixNames.h"
#include "app/Games/Helix/Rotateflipflop.h"
#include "app/Games/Helix/mc.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Helix {

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using Materials = HelixTemplates::Materials;

// One decorative piece, placed relative to the ball's centre; angles are in degrees.
struct Trim {
  std::shared_ptr<Mesh> mesh;
  Vector3 position;
  Vector3 angles;
};

// A closed hoop 0.06 thick around the given radius. At 0.5 it runs from 0.47 to 0.53, so half of
// it is sunk into the ball and half stands out.
std::shared_ptr<Mesh> Band(float radius, float width) {
  return Mesh::RingSector(radius - 0.03f, radius + 0.03f, width, 0, 360);
}

std::vector<Trim> MakeTrimOf(BallSkinType skin) {
  const auto box = [](float x, float y, float z) { return Mesh::Box({x, y, z}); };
  switch (skin) {
    case BallSkinType::Sphere:
      return {};
    case BallSkinType::Star:
      // Each bar passes through the centre and stands out by 0.15 at both ends, so three bars 60
      // degrees apart make six points.
      return {{box(1.3f, 0.14f, 0.14f), {}, {0, 0, 0}},
              {box(1.3f, 0.14f, 0.14f), {}, {0, 0, 60}},
              {box(1.3f, 0.14f, 0.14f), {}, {0, 0, 120}}};
    case BallSkinType::Ring:
      return {{Mesh::RingSector(0.5f, 0.72f, 0.1f, 0, 360), {}, {}}};
    case BallSkinType::TwoStrips:
      return {{Band(0.46f, 0.08f), {0, 0.18f, 0}, {}}, {Band(0.46f, 0.08f), {0, -0.18f, 0}, {}}};
    case BallSkinType::OneStrips:
      return {{Band(0.5f, 0.12f), {}, {}}};
    case BallSkinType::SixStrips: {
      std::vector<Trim> strips;
      // A full hoop looks the same after half a turn, so six steps of 30 degrees, from 0 to 150,
      // space the strips evenly.
      for (int i = 0; i < 6; ++i) strips.push_back({Band(0.5f, 0.05f), {}, {90, 30.0f * i, 0}});
      return strips;
    }
    case BallSkinType::Cone:
      return {{Mesh::Cylinder(0.12f, 0.5f, 8), {0, 0.55f, 0}, {}}};
    case BallSkinType::Spring:
      // At a height of 0.3 the ball's own radius is the root of 0.25 - 0.09, which is 0.4, so the
      // smaller hoops hug its surface.
      return {{Band(0.4f, 0.06f), {0, 0.3f, 0}, {}},
              {Band(0.5f, 0.06f), {}, {}},
              {Band(0.4f, 0.06f), {0, -0.3f, 0}, {}}};
    case BallSkinType::Setting: {
      std::vector<Trim> teeth{{Band(0.5f, 0.16f), {}, {}}};
      for (int i = 0; i < 6; ++i)
        teeth.push_back({box(0.16f, 0.16f, 0.16f), {}, {0, 60.0f * i, 0}});
      // Starts at 1 because entry 0 is the hoop. Each tooth is moved out along its own direction:
      // the one at 180 degrees lands at x -0.56, opposite the first, and reaches beyond the hoop's
      // 0.53.
      for (std::size_t i = 1; i < teeth.size(); ++i) {
        teeth[i].position = engine::Quaternion::Euler(teeth[i].angles) * Vector3{0.56f, 0, 0};
      }
      return teeth;
    }
    case BallSkinType::FlatSphere:
      return {{Mesh::RingSector(0, 0.7f, 0.16f, 0, 360), {}, {}}};
    case BallSkinType::BumpyTriangle:
      // The bumps sit 120 degrees apart, each about 0.45 from the vertical axis.
      return {{Mesh::Sphere(0.16f, 8, 6), {0.45f, 0.1f, 0}, {}},
              {Mesh::Sphere(0.16f, 8, 6), {-0.22f, 0.1f, 0.39f}, {}},
              {Mesh::Sphere(0.16f, 8, 6), {-0.22f, 0.1f, -0.39f}, {}}};
    case BallSkinType::Octahedral:
      // The faces lie 0.375 from the centre, hidden in the ball, while the corners reach about
      // 0.65 and show as spikes.
      return {{box(0.75f, 0.75f, 0.75f), {}, {45, 45, 0}}};
    case BallSkinType::TwoQuadrilateral:
      return {{box(0.78f, 0.78f, 0.2f), {}, {0, 0, 45}}, {box(0.2f, 0.78f, 0.78f), {}, {45, 0, 0}}};
  }
  // Reached only by a value outside the named skins, which gets a bare ball.
  return {};
}

// Every level builds every ball; their meshes are made once a run and shared.
const std::vector<Trim>& TrimOf(BallSkinType skin) {
  static const auto trims = [] {
    std::array<std::vector<Trim>, kBallSkinCount> all;
    // The skin's number is its index, so the skins must run from 0 without holes and
    // kBallSkinCount must match them.
    for (int i = 0; i < kBallSkinCount; ++i) all[i] = MakeTrimOf(static_cast<BallSkinType>(i));
    return all;
  }();
  return trims[static_cast<std::size_t>(skin)];
}

const std::shared_ptr<Mesh>& BallMesh() {
  static const auto mesh = Mesh::Sphere(0.5f, 16, 12);
  return mesh;
}

// The child keeps its local placement when attached, so it starts at the parent's origin and takes
// on the parent's scale.
GameObject& Child(GameObject& parent, const std::string& name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform().SetParent(&parent.GetTransform(), false);
  return *child;
}

void Draw(GameObject& object, std::shared_ptr<Mesh> mesh,
          const std::shared_ptr<engine::Material>& material, int order) {
  object.AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  renderer->SetSortingOrder(order);
}

// Adds an effect on a child of its own, with all its particles in a single burst. It does not play
// on awake, so creating a ball shows nothing.
engine::ParticleSystem& Burst(GameObject& ball, const char* name, int count, float speed,
                              float lifetime) {
  auto* effect = Child(ball, name).AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = effect->Main();
  settings.burstCount = count;
  settings.startSpeed = speed;
  settings.startLifetime = lifetime;
  settings.duration = lifetime;
  settings.startSize = 0.35f;
  settings.playOnAwake = false;
  settings.shape = engine::EmissionShape::Sphere;
  return *effect;
}

engine::Animator& Squash(GameObject& ball) {
  auto splash = std::make_shared<engine::AnimationClip>("Splash");
  // The clip finds its target by the name "Skin", which must match the child made in Build. Only
  // that child is flattened, to 0.75 high and 1.2 wide at 0.08 seconds; the root keeps its scale
  // and the collider its shape.
  splash->Animate(
      engine::TransformProperty::LocalScale,
      {{0, Vector3::One()}, {0.08f, Vector3{1.2f, 0.75f, 1.2f}}, {0.18f, Vector3::One()}}, "Skin");
  auto* animator = ball.AddComponent<engine::Animator>();
  animator->AddState("Idle");
  animator->AddState("Splash", std::move(splash));
  animator->AddExitTransition("Splash", "Idle");
  return *animator;
}

void Build(GameObject& ball, BallSkinType skin, const Materials& materials) {
  // All skins share this name because BaseSceneManager looks for a ball by it before creating one.
  ball.SetName(std::string(HelixNames::kBall));
  ball.GetTransform().SetLocalScale({HelixBalls::kScale, HelixBalls::kScale, HelixBalls::kScale});
  Draw(ball, BallMesh(), materials.ball, 2);
  auto* body = ball.AddComponent<engine::Rigidbody>();
  // Only vertical movement is left: the ball bounces in place while the tower turns around it.
  body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX |
                       engine::RigidbodyConstraints::FreezePositionZ |
                       engine::RigidbodyConstraints::FreezeRotation);
  ball.AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  // The trim hangs under its own child so that it can be animated apart from the physics body on
  // the root.
  GameObject& dress = Child(ball, "Skin");
  dress.AddComponent<Rotateflipflop>();
  for (const Trim& trim : TrimOf(skin)) {
    GameObject& part = Child(dress, "Trim");
    part.GetTransform().SetLocalPosition(trim.position);
    part.GetTransform().SetLocalEulerAngles(trim.angles);
    // Order 3 puts the trim after the ball's 2.
    Draw(part, trim.mesh, materials.trim, 3);
  }
  engine::Animator& animator = Squash(ball);
  auto* controller = ball.AddComponent<mc>();
  // These links are set after the component is added, so code that runs during AddComponent finds
  // them not yet filled in.
  controller->anim = &animator;
  controller->psSplash = &Burst(ball, "Splash", 10, 5, 0.3f);
  controller->psExtraSplash = &Burst(ball, "Extra Splash", 36, 12, 0.5f);
}

// The paths follow the order of BallSkinType. A new skin needs its path at the same index; a
// missing last entry would compile and be null.
const char* PathOf(BallSkinType skin) {
  static const char* const kPaths[kBallSkinCount] = {"Helix/Balls/Sphere",
                                                     "Helix/Balls/Star",
                                                     "Helix/Balls/Ring",
                                                     "Helix/Balls/TwoStrips",
                                                     "Helix/Balls/OneStrips",
                                                     "Helix/Balls/SixStrips",
                                                     "Helix/Balls/Cone",
                                                     "Helix/Balls/Spring",
                                                     "Helix/Balls/Setting",
                                                     "Helix/Balls/FlatSphere",
                                                     "Helix/Balls/BumpyTriangle",
                                                     "Helix/Balls/Octahedral",
                                                     "Helix/Balls/TwoQuadrilateral"};
  return kPaths[static_cast<int>(skin)];
}

}  // namespace

void HelixBalls::Register(const Materials& materials) {
  for (int i = 0; i < kBallSkinCount; ++i) {
    const auto skin = static_cast<BallSkinType>(i);
    // The materials are copied into each builder, since it can run after the caller's own set is
    // gone.
    engine::Resources::RegisterTemplate(
        PathOf(skin), [skin, materials](GameObject& root) { Build(root, skin, materials); });
  }
}

const engine::ObjectTemplate* HelixBalls::Model(BallSkinType skin) {
  return engine::Resources::LoadTemplate(PathOf(skin));
}

}  // namespace Games::Helix
