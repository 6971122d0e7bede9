/*
 * Shows the blender filling up as fruits are cut. Initialize must run first: it collects the juice
 * blocks from the scene and notes the jar's position. Each Fill then plays a sound and a splash,
 * squashes the jar and grows the next block, with _juiceBlockIndex choosing the block. Clear
 * flattens the blocks and starts the count again.
 */
#include "app/Kivora/Gameplay/Blender.h"

#include <string>

#include "app/Kivora/Managers/KV_AudioManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {

void Blender::Initialize() {
  _juiceBlockIndex = 0;
  _juiceBlocks.clear();
  if (!Transform) return;
  Position = Transform->GetTransform().Position();
  const engine::Transform& jar = Transform->GetTransform();
  if (jar.ChildCount() == 0) return;
  // The blocks are the children of the jar's first child, and their order there is the order of
  // filling.
  const engine::Transform& blocks = *jar.GetChild(0);
  for (int i = 0; i < blocks.ChildCount(); ++i)
    _juiceBlocks.emplace_back(blocks.GetChild(i)->GetGameObject().GetComponent<engine::SpriteRenderer>());
}

void Blender::Fill(engine::Color color) {
  // Sound names count from 1: the first fill, at index 0, plays BlenderFill1.
  Managers::KV_AudioManager::Instance()->Play("BlenderFill" + std::to_string(_juiceBlockIndex + 1));
  PlayJuiceParticle(color);
  Punch({0.1f, -0.1f, 0}, 0.07f, 20);
  if (_juiceBlockIndex < static_cast<int>(_juiceBlocks.size())) {
    if (engine::SpriteRenderer* block = _juiceBlocks[_juiceBlockIndex].Get()) {
      block->SetColor(color);
      engine::Transform& transform = block->GetTransform();
      engine::DOScaleY(transform, 1, 0.1f).OnComplete([&transform] {
        transform.SetLocalScale({1, 1, 1});
      });
    }
  }
  // Advances even when no block is left, so further fills still sound, splash and squash the jar
  // but grow nothing.
  ++_juiceBlockIndex;
}

void Blender::Clear() {
  for (const auto& block : _juiceBlocks) {
    // Only the height goes to zero; Fill grows it back to 1.
    if (block) block->GetTransform().SetLocalScale({1, 0, 1});
  }
  _juiceBlockIndex = 0;
}

void Blender::PlayJuiceParticle(engine::Color color) {
  if (!_juiceParticle) return;
  _juiceParticle->Main().startColor = {color.r, color.g, color.b, 1};
  // Stopping before playing restarts the splash when fills come close together.
  _juiceParticle->Stop();
  _juiceParticle->Play();
}

void Blender::Punch(engine::Vector3 punch, float duration, int vibrato) {
  if (!Transform) return;
  engine::Transform& transform = Transform->GetTransform();
  // A punch still running would leave the jar at an odd size, so it is ended and the scale
  // restored before the next one starts from it.
  engine::DOKill(transform);
  transform.SetLocalScale({1, 1, 1});
  engine::DOPunchScale(transform, punch, duration, vibrato, 1)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&transform] { transform.SetLocalScale({1, 1, 1}); });
}

}  // namespace Kivora::Gameplay
