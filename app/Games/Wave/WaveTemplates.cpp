/*
 * Describes the obstacle groups and the two particle effects as templates built from code. Part
 * makes a child object; Bar, Orb and Gem give it a sprite, a trigger collider and the tag the
 * player tests; Slides and Pulses add motion. Each group function lays such parts out in
 * coordinates measured from the group's root. Register has to run before ObstacleGroups, which
 * loads the groups by the same paths.
 */
#include "app/Games/Wave/WaveTemplates.h"

#include <string>

#include "app/Games/Wave/WaveMover.h"
#include "app/Games/Wave/WaveNames.h"
#include "app/Games/Wave/WaveObstacleParent.h"
#include "app/Games/Wave/WaveResizer.h"
#include "app/Games/Wave/WaveRotator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Wave {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const engine::Color kObstacleColor{0.12f, 0.12f, 0.18f, 1};
const engine::Color kCollectibleColor{1, 0.95f, 0.55f, 1};

GameObject& Part(GameObject& parent, const std::string& name, Vector2 at) {
  GameObject* part = GameObject::Create(name);
  part->GetTransform().SetParent(&parent.GetTransform(), false);
  // Local, so a part placed under a moving or turning parent goes along with it.
  part->GetTransform().SetLocalPosition({at.x, at.y, 0});
  return *part;
}

void Paint(GameObject& object, engine::SpriteShape shape, Vector2 size, engine::Color color,
           int sides = 6) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetShape(shape, sides);
  renderer->SetShapeSize(size);
  renderer->SetColor(color);
}

GameObject& Bar(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject& bar = Part(parent, name, at);
  bar.SetTag(std::string(WaveNames::kObstacleTag));
  Paint(bar, engine::SpriteShape::Rectangle, size, kObstacleColor);
  auto* collider = bar.AddComponent<engine::BoxCollider2D>();
  // The same size as the sprite, so the ball dies exactly where the bar is seen.
  collider->SetSize(size);
  // A trigger, because the player handles obstacles in OnTriggerEnter2D; the ball is not pushed
  // back.
  collider->SetIsTrigger(true);
  return bar;
}

GameObject& Orb(GameObject& parent, const std::string& name, Vector2 at, float diameter) {
  GameObject& orb = Part(parent, name, at);
  orb.SetTag(std::string(WaveNames::kObstacleTag));
  Paint(orb, engine::SpriteShape::Circle, {diameter, diameter}, kObstacleColor);
  auto* collider = orb.AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(diameter / 2);
  collider->SetIsTrigger(true);
  return orb;
}

void Gem(GameObject& parent, Vector2 at) {
  GameObject& gem = Part(parent, std::string(WaveNames::kCollectibleTag), at);
  // The player tests the tag, not the name; without it the ball would pass through with no point.
  gem.SetTag(std::string(WaveNames::kCollectibleTag));
  Paint(gem, engine::SpriteShape::Polygon, {0.8f, 0.8f}, kCollectibleColor, 4);
  auto* collider = gem.AddComponent<engine::CircleCollider2D>();
  collider->SetRadius(0.4f);
  collider->SetIsTrigger(true);
}

void Slides(GameObject& part, bool upDown, float delta, float speed) {
  // The mover takes its centre from the part's position at Start, so the part must be in place by
  // then.
  auto* mover = part.AddComponent<WaveMover>();
  mover->upDown = upDown;
  mover->delta = delta;
  mover->speed = speed;
}

void Pulses(GameObject& part, float maxScale, float duration) {
  auto* resizer = part.AddComponent<WaveResizer>();
  // A factor on the scale, not a size: an orb of diameter 1.2 with maxScale 2.6 grows to 3.12
  // across.
  resizer->maxScale = {maxScale, maxScale, 1};
  resizer->duration = duration;
  // Must be set before the resizer's Start, which begins the pulse only if it finds repeat true.
  resizer->repeat = true;
}

// Two walls with a gap between them, sliding sideways.
void Gate(GameObject& group, const std::string& name, float y, float delta) {
  GameObject& gate = Part(group, name, {0, y});
  // The motion sits on the shared parent, so both walls move together and the gap keeps its width.
  Slides(gate, false, delta, 1.1f);
  // The walls span -7.4 to -1.4 and 1.4 to 7.4, leaving a gap of 2.8 for a ball 0.8 wide.
  Bar(gate, "Left", {-4.4f, 0}, {6, 0.6f});
  Bar(gate, "Right", {4.4f, 0}, {6, 0.6f});
}

void Gates(GameObject& group) {
  Gate(group, "Lower Gate", 8, 1.6f);
  Gem(group, {0, 13.5f});
  // The negative delta makes this gate slide left while the lower one slides right.
  Gate(group, "Upper Gate", 19, -1.6f);
  Gem(group, {0, 23});
}

void Spinner(GameObject& group) {
  Gem(group, {0, 5});
  GameObject& spinner = Part(group, "Spinner", {0, 12});
  // Only the blade is a child of the turning part; the posts hang on the group and stay still. The
  // blade reaches 2.6 from the centre and a post begins at 4.0, so 1.4 stays free between them
  // when the blade lies flat.
  spinner.AddComponent<WaveRotator>();
  Bar(spinner, "Blade", {0, 0}, {5.2f, 0.5f});
  Orb(group, "Left Post", {-4.6f, 12}, 1.2f);
  Orb(group, "Right Post", {4.6f, 12}, 1.2f);
  Gem(group, {0, 19});
}

void Pulsars(GameObject& group) {
  // Small, the two orbs end 2.2 from the middle; at full size, with radius 1.1, they end at 1.6.
  // The way past the gem thus narrows from 4.4 to 3.2.
  Pulses(Orb(group, "Left Pulsar", {-2.7f, 8}, 1), 2.2f, 1.2f);
  Pulses(Orb(group, "Right Pulsar", {2.7f, 8}, 1), 2.2f, 1.2f);
  Gem(group, {0, 8});
  Pulses(Orb(group, "Middle Pulsar", {0, 16}, 1.2f), 2.6f, 0.9f);
  Gem(group, {-2, 20});
  Gem(group, {2, 20});
}

void Lifts(GameObject& group) {
  Gem(group, {0, 4});
  Slides(Bar(group, "Left Lift", {-1.5f, 11}, {1.8f, 0.6f}), true, 3, 1.3f);
  // Opposite deltas again: when one lift is at 14 the other is at 8, and they pass each other at
  // 11.
  Slides(Bar(group, "Right Lift", {1.5f, 11}, {1.8f, 0.6f}), true, -3, 1.3f);
  Gem(group, {0, 18});
}

void Effect(GameObject& root, engine::Color color, int burst, float speed, float lifetime) {
  auto* particles = root.AddComponent<engine::ParticleSystem>();
  // A reference, so the assignments below change the particle system itself.
  engine::ParticleSettings& settings = particles->Main();
  settings.startColor = color;
  settings.burstCount = burst;
  settings.startSpeed = speed;
  settings.startLifetime = lifetime;
  settings.duration = lifetime;
  settings.startSize = 0.25f;
}

struct Group {
  const char* path;
  void (*lay)(GameObject& group);
};

// Both Register and ObstacleGroups walk this table, so a group added here is registered and
// spawned without further changes.
constexpr Group kGroups[] = {
    {"Wave/Groups/Gates", Gates},
    {"Wave/Groups/Spinner", Spinner},
    {"Wave/Groups/Pulsars", Pulsars},
    {"Wave/Groups/Lifts", Lifts},
};

}  // namespace

void WaveTemplates::Register() {
  for (const Group& group : kGroups) {
    // Copies the function pointer into the lambda, which therefore does not depend on the loop
    // variable when the template is built later.
    engine::Resources::RegisterTemplate(group.path, [lay = group.lay](GameObject& root) {
      // Added to each group's root, so that every group removes itself once left behind.
      root.AddComponent<WaveObstacleParent>();
      lay(root);
    });
  }
  engine::Resources::RegisterTemplate(std::string(kDeathEffect), [](GameObject& root) {
    Effect(root, engine::Color::White(), 36, 7, 0.6f);
  });
  engine::Resources::RegisterTemplate(std::string(kCollectibleEffect), [](GameObject& root) {
    Effect(root, kCollectibleColor, 14, 3, 0.4f);
  });
}

std::vector<const engine::ObjectTemplate*> WaveTemplates::ObstacleGroups() {
  std::vector<const engine::ObjectTemplate*> groups;
  for (const Group& group : kGroups) groups.push_back(engine::Resources::LoadTemplate(group.path));
  return groups;
}

}  // namespace Games::Wave
