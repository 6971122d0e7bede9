/*
 * Swaps the button's outline and, on selecting, stores the skin before calling the tower's
 * GetBallType, which reads it back from the store; the other order would put on the previous skin.
 */
#include "app/Games/Helix/BallType.h"

#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/Constant.h"
#include "app/Games/Helix/HelixSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Games::Helix {

void BallType::SetIsSelected(bool selected) {
  auto* outline = GetComponent<engine::Image>();
  if (outline) {
    outline->SetSprite(HelixSprites::Load(selected ? HelixSprites::kSelectedOuter
                                                   : HelixSprites::kDeselectedOuter));
  }
  if (!selected) return;
  Constant::SetBallType(static_cast<int>(ballSkinType));
  if (base) base->GetBallType();
}

}  // namespace Games::Helix
