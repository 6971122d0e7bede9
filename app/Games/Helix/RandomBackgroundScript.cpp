/*
 * Makes its choice once, in Awake, and leaves the renderer's sprite alone if the list is empty.
 */
#include "app/Games/Helix/RandomBackgroundScript.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Helix {

void RandomBackgroundScript::Awake() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer || Backgrounds.empty()) return;
  // The size serves as an exclusive upper bound.
  const int chosen = engine::Random::Range(0, static_cast<int>(Backgrounds.size()));
  renderer->SetSprite(Backgrounds[static_cast<std::size_t>(chosen)]);
}

}  // namespace Games::Helix
