/*
 * Builds the pipe pairs in code and registers one template per colour. Register stores a builder
 * under each path; when a builder runs, Lay hangs an upper pipe, a lower pipe and a gap trigger
 * under the root. PipePairs looks up the same paths, so it is meant to be called after Register.
 */
#include "app/Games/Flappy/FlappyTemplates.h"

#include <string>

#include "app/Games/Flappy/FlappyArt.h"
#include "app/Games/Flappy/FlappyTags.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Flappy {

namespace {

using engine::GameObject;

constexpr int kPipeOrder = 0;
// The bird counts the gap as it is about to leave it.
constexpr float kGapTriggerX = 0.3f;
// Centred on 0.3, the trigger spans x 0.225 to 0.375, around the right edge of the pipes'
// colliders at 0.36.
constexpr float kGapTriggerWidth = 0.15f;

// Every part is a trigger, so touching it reports contact without a physical push, and the tag is
// what tells a pipe from the gap.
GameObject& Part(GameObject& pair, const std::string& name, std::string_view tag, float x, float y,
                 engine::Vector2 size) {
  GameObject* part = GameObject::Create(name);
  part->SetTag(std::string(tag));
  part->GetTransform().SetParent(&pair.GetTransform(), false);
  part->GetTransform().SetLocalPosition({x, y, 0});
  auto* collider = part->AddComponent<engine::BoxCollider2D>();
  collider->SetSize(size);
  collider->SetIsTrigger(true);
  return *part;
}

void Pipe(GameObject& pair, const std::string& name, float y, engine::Color color, bool upper) {
  // The painted pipe is inset a little; the pipe hits where it is drawn.
  const engine::Vector2 hit{FlappyTemplates::kPipeSize.x - 0.06f, FlappyTemplates::kPipeSize.y};
  GameObject& pipe = Part(pair, name, FlappyTags::kPipe, 0, y, hit);
  auto* renderer = pipe.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(FlappyArt::Pipe(color));
  renderer->SetFlipY(upper);
  renderer->SetSortingOrder(kPipeOrder);
}

void Lay(GameObject& pair, engine::Color color) {
  // This is 0.825 + 2.4 = 3.225, which puts the pipes' inner ends at 0.825 above and below the
  // root: exactly kGap apart.
  const float offset = FlappyTemplates::kGap / 2 + FlappyTemplates::kPipeSize.y / 2;
  Pipe(pair, "Pipe Up", offset, color, true);
  Pipe(pair, "Pipe Down", -offset, color, false);
  Part(pair, "Gap", FlappyTags::kPipeblank, kGapTriggerX, 0,
       {kGapTriggerWidth, FlappyTemplates::kGap});
}

struct Pair {
  const char* path;
  engine::Color color;
};

constexpr Pair kPairs[] = {
    {"Flappy/Pipes/Green", FlappyArt::kGreenPipe},
    {"Flappy/Pipes/Red", FlappyArt::kRedPipe},
};

}  // namespace

void FlappyTemplates::Register() {
  for (const Pair& pair : kPairs) {
    // The colour is copied into the builder, which is kept after this loop has ended.
    engine::Resources::RegisterTemplate(
        pair.path, [color = pair.color](GameObject& root) { Lay(root, color); });
  }
}

std::vector<const engine::ObjectTemplate*> FlappyTemplates::PipePairs() {
  std::vector<const engine::ObjectTemplate*> pairs;
  for (const Pair& pair : kPairs) pairs.push_back(engine::Resources::LoadTemplate(pair.path));
  return pairs;
}

}  // namespace Games::Flappy
