/*
 * Tints a ring's sprite and plays its shrink clip; Paint records the palette index even without a
 * renderer, since DotManager matches rings by colorIndex.
 */
#include "app/Games/Rings/RingController.h"

#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

void RingController::Paint(int index, engine::Color color) {
  colorIndex = index;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
}

void RingController::Shrink() {
  if (auto* animation = GetComponent<engine::Animation>()) animation->Play(kShrinkClip);
}

}  // namespace Games::Rings
