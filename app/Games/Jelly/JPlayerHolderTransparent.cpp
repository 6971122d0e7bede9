/*
 * Looks the jelly up by tag once on waking, then copies its local scale on every frame.
 */
#include "app/Games/Jelly/JPlayerHolderTransparent.h"

#include "app/Games/Jelly/JellyTags.h"

namespace Games::Jelly {

void JPlayerHolderTransparent::Awake() {
  player_ = engine::GameObject::FindWithTag(JellyTags::kPlayer);
}

void JPlayerHolderTransparent::Update() {
  if (player_) GetTransform().SetLocalScale(player_->GetTransform().LocalScale());
}

}  // namespace Games::Jelly
