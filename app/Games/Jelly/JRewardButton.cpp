#include "app/Games/Jelly/JRewardButton.h"

#include <string>

#include "app/Games/Jelly/JScoreManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

void JRewardButton::Start() {
  engine::Transform& transform = GetTransform();
  if (transform.ChildCount() < 2) return;
  if (auto* label = transform.GetChild(1)->GetGameObject().GetComponentInChildren<engine::Text>()) {
    label->SetText("+" + std::to_string(rewardCount));
  }
}

void JRewardButton::AddReward() {
  if (auto* score = engine::FindObjectOfType<JScoreManager>()) score->IncrementToken(rewardCount);
}

}  // namespace Games::Jelly
