#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

class JAudioManager;
class JScoreManager;

// The three jelly skins: buying them with tokens, choosing one and putting it in play.
class JSkinManager : public engine::Behaviour {
 public:
  std::vector<const engine::ObjectTemplate*> skins;
  std::vector<engine::Ref<engine::GameObject>> lockedSkinImages;
  std::vector<int> requiredTokensToUnlock;
  std::vector<engine::Ref<engine::Text>> requiredTokenTexts;
  engine::Ref<engine::Animation> notEnoughTokensText;

  void Skin1();
  void Skin2();
  void Skin3();
  void SkinCheck();
  void InitializeRequiredTokensTexts();

  // The key that holds 1 once skin number (1..3) is owned.
  static std::string UnlockKey(int skinNumber);

  void Start() override;

 private:
  void Choose(int skinNumber);
  void SwapJelly();

  engine::Ref<JAudioManager> audio_;
  engine::Ref<JScoreManager> score_;
};

}  // namespace Games::Jelly
