/*
 * Describes how each kind of object in the game is built and registers those builders as templates
 * under path names. Register has to run first; Obstacles, Tokens and Skins then look the templates
 * up by the same paths for the spawner and the skin manager. Walls and tokens share the drifting
 * body from Drifts, while the jelly is kinematic and carries the scaling and collision components.
 * Tags on the trigger colliders mark which part is an obstacle, a token or a scoring gate.
 */
#include "app/Games/Jelly/JellyTemplates.h"

#include <string>

#include "app/Games/Jelly/JCollision.h"
#include "app/Games/Jelly/JObstacleHolder.h"
#include "app/Games/Jelly/JPlayerHolderTransparent.h"
#include "app/Games/Jelly/JPlayerScale.h"
#include "app/Games/Jelly/JRotation.h"
#include "app/Games/Jelly/JellyShapes.h"
#include "app/Games/Jelly/JellyTags.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float kWallHalfWidth = 3.5f;
constexpr float kWallHeight = 3.2f;
constexpr float kWallThickness = 0.3f;
const Color kWallColor = Color::FromBytes(124, 92, 196);
const Color kTokenColor = Color::FromBytes(255, 204, 64);
const Color kEyeColor = Color::FromBytes(30, 24, 40);

// Openings sit on the floor, centred on the jelly: each fits one band of its shapes.
struct Opening {
  const char* path;
  float width, height;
};
// The start form, 2.0 by 0.9, passes the 2.35 by 1.2 opening with 0.175 to spare on each side and
// 0.3 above. It is too wide for the square one at 1.75, so the player has to reshape. The tall
// form, 0.9 by 2.0, fits the last.
constexpr Opening kOpenings[] = {
    {"Jelly/Obstacles/Wide", 2.35f, 1.2f},
    {"Jelly/Obstacles/Square", 1.75f, 1.75f},
    {"Jelly/Obstacles/Tall", 1.2f, 2.35f},
};

struct Skin {
  const char* path;
  Color body;
};
// The order is shared: it sets the order of Skins() and of SkinColor, and so which card and which
// unlock price go with a skin. With the scene's prices of 0, 10 and 25, Berry costs 10.
const Skin kSkins[] = {
    {"Jelly/Skins/Lime", Color::FromBytes(120, 220, 90)},
    {"Jelly/Skins/Berry", Color::FromBytes(240, 90, 150)},
    {"Jelly/Skins/Blueberry", Color::FromBytes(80, 150, 245)},
};

constexpr const char* kTokenPath = "Jelly/Tokens/Coin";

// Gravity is off and rotation frozen, so a wall or token keeps its height and stays upright as it
// moves. At the 8 units a second given for kDriftPush, the 30 units from the spawner to the jelly
// take 3.75 seconds.
void Drifts(GameObject& root) {
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  root.AddComponent<JObstacleHolder>()->speed = JellyTemplates::kDriftPush;
}

// A trigger reports an overlap without pushing back, so the jelly is not knocked about by what it
// meets.
void Trigger(GameObject& object, Vector3 size, Vector3 center = {}) {
  auto* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetCenter(center);
  collider->SetIsTrigger(true);
}

void WallPart(GameObject& wall, const char* name, Vector3 at, Vector3 size) {
  GameObject& part = JellyShapes::Block(&wall, name, at, size, kWallColor);
  part.SetTag(std::string(JellyTags::kObstacle));
  Trigger(part, size);
}

// Fills a frame 7 wide and 3.2 high around the opening with three parts, which needs an opening
// smaller than that frame.
void Wall(GameObject& root, const Opening& opening) {
  Drifts(root);
  // For a width of 2.35, each side part is 3.5 - 1.175 = 2.325 wide and centred at 1.175 + 1.1625
  // = 2.3375, so it runs from the edge of the opening out to 3.5.
  const float side = kWallHalfWidth - opening.width / 2;
  const float sideX = opening.width / 2 + side / 2;
  WallPart(root, "Left", {-sideX, kWallHeight / 2, 0}, {side, kWallHeight, kWallThickness});
  WallPart(root, "Right", {sideX, kWallHeight / 2, 0}, {side, kWallHeight, kWallThickness});
  // For a height of 1.2, the top part is 2.0 high and centred at 2.2, so it covers 1.2 to 3.2.
  const float top = kWallHeight - opening.height;
  WallPart(root, "Top", {0, opening.height + top / 2, 0}, {opening.width, top, kWallThickness});
  // Left behind by the jelly once it is all the way through.
  GameObject& gate = JellyShapes::Child(&root, "Gate", {0, opening.height / 2, 0});
  gate.SetTag(std::string(JellyTags::kScore));
  // Taking 0.1 off each dimension leaves a gap of 0.05 between the gate and the wall parts around
  // it.
  Trigger(gate, {opening.width - 0.1f, opening.height - 0.1f, kWallThickness});
}

void Token(GameObject& root) {
  Drifts(root);
  // Centred at 0.6 with a radius of 0.3, the token spans heights 0.3 to 0.9, within reach of the
  // jelly even in its flat start form.
  GameObject& token = JellyShapes::Child(&root, "Token", {0, 0.6f, 0});
  token.SetTag(std::string(JellyTags::kToken));
  token.AddComponent<JRotation>();
  auto* collider = token.AddComponent<engine::SphereCollider>();
  collider->SetRadius(0.3f);
  collider->SetIsTrigger(true);
  GameObject& coin = JellyShapes::Child(&token, "Coin", {});
  // The coin is tipped on a child of its own, so turning the token does not disturb the tilt.
  coin.GetTransform().SetLocalEulerAngles({90, 0, 0});
  coin.AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Cylinder(0.3f, 0.08f, 16));
  coin.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Material::Create(kTokenColor, "Coin"));
}

engine::ParticleSystem& Burst(GameObject& object, Color color, int count, float speed,
                              float lifetime) {
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = particles->Main();
  settings.startColor = color;
  settings.burstCount = count;
  settings.startSpeed = speed;
  settings.startLifetime = lifetime;
  // One burst lives exactly as long as its particles, so the system has nothing left to show when
  // it ends.
  settings.duration = lifetime;
  settings.startSize = 0.15f;
  settings.shape = engine::EmissionShape::Sphere;
  return *particles;
}

// Pivoted at its base, so that it stands on the floor whatever its shape.
void Jelly(GameObject& root, Color color) {
  root.GetTransform().SetLocalScale(JellyTemplates::kJellyScale);
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  // The unit box is raised by half, so its bottom stays at the root's origin. Scaled by 2.0 and
  // 0.9 it covers heights 0 to 0.9, the same space as the body block below.
  Trigger(root, Vector3::One(), {0, 0.5f, 0});
  root.AddComponent<JPlayerScale>()->computerSpeed = JellyTemplates::kKeySpeed;
  engine::ParticleSystem& particles = Burst(root, color, 18, 3, 0.5f);
  // This burst is part of the jelly itself, so it must not go off when the jelly appears. The
  // token effect keeps the default.
  particles.Main().playOnAwake = false;
  auto* collision = root.AddComponent<JCollision>();
  collision->tokenParticle = engine::Resources::LoadTemplate(JellyTemplates::kTokenParticle);
  collision->playerHolderTransparent =
      engine::Resources::LoadTemplate(JellyTemplates::kPlayerHolderTransparent);
  collision->playerParticle = &particles;
  JellyShapes::Block(&root, "Body", {0, 0.5f, 0}, Vector3::One(), color);
  // The body's face is at -0.5, so eyes centred at -0.52 stand out from it, on the side turned
  // away from the spawner. As children of the root they stretch along with the jelly.
  JellyShapes::Ball(&root, "Left Eye", {-0.15f, 0.68f, -0.52f}, 0.07f, kEyeColor);
  JellyShapes::Ball(&root, "Right Eye", {0.15f, 0.68f, -0.52f}, 0.07f, kEyeColor);
}

// A see-through jelly that swells and fades.
void Transparent(GameObject& root) {
  root.AddComponent<JPlayerHolderTransparent>();
  JellyShapes::Block(&root, "Ghost", {0, 0.5f, 0}, Vector3::One(), {1, 1, 1, 0.4f});
  auto clip = std::make_shared<engine::AnimationClip>("Swell");
  // The ghost grows about its own centre at half height, so at 1.4 it reaches from -0.2 to 1.2 in
  // the root's space. The fade starts from the same 0.4 alpha the block is made with, which avoids
  // a jump.
  clip->Animate(engine::TransformProperty::LocalScale,
                engine::VectorCurve{{0, Vector3::One()}, {1, {1.4f, 1.4f, 1.4f}}}, "Ghost");
  clip->Animate(
      [](GameObject& object, float alpha) {
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
          engine::Material& material = renderer->GetMaterial();
          material.SetColor(material.GetColor().WithAlpha(alpha));
        }
      },
      engine::AnimationCurve{{0, 0.4f}, {1, 0}}, "Ghost");
  root.AddComponent<engine::Animation>()->AddClip(std::move(clip));
}

}  // namespace

void JellyTemplates::Register() {
  for (const Opening& opening : kOpenings) {
    // The opening is captured by value, so the stored builder has its own copy of the
    // measurements.
    engine::Resources::RegisterTemplate(opening.path,
                                        [opening](GameObject& root) { Wall(root, opening); });
  }
  engine::Resources::RegisterTemplate(kTokenPath, Token);
  for (const Skin& skin : kSkins) {
    // The jelly builder looks up both effect templates as it runs, and these are registered last,
    // so a jelly must not be built until Register has finished.
    engine::Resources::RegisterTemplate(
        skin.path, [color = skin.body](GameObject& root) { Jelly(root, color); });
  }
  engine::Resources::RegisterTemplate(
      std::string(kTokenParticle), [](GameObject& root) { Burst(root, kTokenColor, 16, 4, 0.6f); });
  engine::Resources::RegisterTemplate(std::string(kPlayerHolderTransparent), Transparent);
}

std::vector<const engine::ObjectTemplate*> JellyTemplates::Obstacles() {
  std::vector<const engine::ObjectTemplate*> found;
  for (const Opening& opening : kOpenings)
    found.push_back(engine::Resources::LoadTemplate(opening.path));
  return found;
}

std::vector<const engine::ObjectTemplate*> JellyTemplates::Tokens() {
  return {engine::Resources::LoadTemplate(kTokenPath)};
}

std::vector<const engine::ObjectTemplate*> JellyTemplates::Skins() {
  std::vector<const engine::ObjectTemplate*> found;
  for (const Skin& skin : kSkins) found.push_back(engine::Resources::LoadTemplate(skin.path));
  return found;
}

}  // namespace Games::Jelly

namespace Games::Jelly {

engine::Color JellyTemplates::SkinColor(int index) {
  // The remainder keeps the index inside the table: 3 gives the first skin again and 4 the second.
  // A negative index wraps through the unsigned type, so -1 gives the first skin, not the last.
  return kSkins[static_cast<std::size_t>(index) % std::size(kSkins)].body;
}

engine::Color JellyTemplates::TokenColor() {
  return kTokenColor;
}

}  // namespace Games::Jelly
