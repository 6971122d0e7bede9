/*
 * Sells skins for tokens and swaps the jelly in the scene for the chosen one. The skin buttons all
 * go through Choose, which checks the purse, records ownership and selection, then calls SkinCheck
 * to hide locks and replace the jelly. Start runs the same SkinCheck, so the stored choice is in
 * play from the beginning.
 */
#include "app/Games/Jelly/JSkinManager.h"

#include "app/Games/Jelly/JAudioManager.h"
#include "app/Games/Jelly/JPlayerScale.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JellyTags.h"
#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"

namespace Games::Jelly {

namespace Keys = Shell::Keys::Jelly;

std::string JSkinManager::UnlockKey(int skinNumber) {
  return std::string(Keys::kSkin) + std::to_string(skinNumber) + "Unlocked";
}

void JSkinManager::Start() {
  audio_ = engine::FindObjectOfType<JAudioManager>();
  score_ = engine::FindObjectOfType<JScoreManager>();
  // Written before SkinCheck, which reads the ownership keys.
  engine::Prefs::SetInt(Keys::kSkin1Unlocked, 1);
  SkinCheck();
  InitializeRequiredTokensTexts();
}

void JSkinManager::Skin1() {
  Choose(1);
}

void JSkinManager::Skin2() {
  Choose(2);
}

void JSkinManager::Skin3() {
  Choose(3);
}

// With a price of 50 and a purse of 30, an unowned skin only plays the refusal and nothing is
// written; with 80 it is unlocked and 30 remain. An owned skin is chosen without paying. A skin
// with no entry in the price list costs 0.
void JSkinManager::Choose(int skinNumber) {
  const auto index = static_cast<std::size_t>(skinNumber - 1);
  const int price = index < requiredTokensToUnlock.size() ? requiredTokensToUnlock[index] : 0;
  const std::string unlockKey = UnlockKey(skinNumber);
  const bool owned = engine::Prefs::GetInt(unlockKey) != 0;
  if (!owned && engine::Prefs::GetInt(Keys::kToken) < price) {
    if (notEnoughTokensText) notEnoughTokensText->Play();
    if (audio_) audio_->PlayNotEnoughTokenSound();
    return;
  }
  if (!owned) {
    engine::Prefs::SetInt(unlockKey, 1);
    if (score_) score_->DecrementToken(price);
  }
  // Stored from zero, as SwapJelly uses it to index skins: skin 3 is kept as 2.
  engine::Prefs::SetInt(Keys::kSkin, skinNumber - 1);
  engine::Prefs::Save();
  SkinCheck();
  if (audio_) audio_->PlaySkinSwitchSound();
}

void JSkinManager::SkinCheck() {
  for (std::size_t i = 0; i < lockedSkinImages.size(); ++i) {
    const bool owned = engine::Prefs::GetInt(UnlockKey(static_cast<int>(i) + 1)) == 1;
    if (owned && lockedSkinImages[i]) lockedSkinImages[i]->SetActive(false);
  }
  SwapJelly();
}

// The new jelly takes the old one's place and whether it may reshape.
void JSkinManager::SwapJelly() {
  const auto selected = static_cast<std::size_t>(engine::Prefs::GetInt(Keys::kSkin));
  engine::GameObject* old = engine::GameObject::FindWithTag(JellyTags::kPlayer);
  // Checked before anything is destroyed, so a bad selection leaves the old jelly in place. A
  // negative stored value becomes a huge index and fails the range test as well.
  if (!old || selected >= skins.size() || !skins[selected]) return;
  const engine::Vector3 at = old->GetTransform().Position();
  const auto* oldScale = old->GetComponent<JPlayerScale>();
  const bool reshaping = oldScale && oldScale->IsEnabled();
  // Gone from searches at once, so that a second swap in the same frame finds the new jelly.
  old->SetActive(false);
  engine::Destroy(old);
  engine::GameObject* jelly =
      engine::Instantiate(*skins[selected], at, engine::Quaternion::Identity());
  if (auto* scale = jelly->GetComponent<JPlayerScale>()) scale->SetEnabled(reshaping);
}

void JSkinManager::InitializeRequiredTokensTexts() {
  for (std::size_t i = 0; i < requiredTokenTexts.size() && i < requiredTokensToUnlock.size(); ++i) {
    if (requiredTokenTexts[i])
      requiredTokenTexts[i]->SetText(std::to_string(requiredTokensToUnlock[i]));
  }
}

}  // namespace Games::Jelly
