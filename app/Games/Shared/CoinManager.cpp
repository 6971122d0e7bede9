/*
 * Keeps the coin balance in the preferences and nowhere else, so each read sees the latest stored
 * value and the balance carries over between scenes.
 */
#include "app/Games/Shared/CoinManager.h"

#include <algorithm>

#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"

namespace Games::Shared {

namespace {

constexpr std::string_view kCoinsKey = Shell::Keys::BlockPuzzle::kCoins;

}  // namespace

CoinManager* CoinManager::Instance() {
  return engine::FindObjectOfType<CoinManager>();
}

void CoinManager::AddCoins(int amount) {
  // With 3 coins, an amount of -5 stores 0 and does not report the shortfall, so a buyer has to
  // check Coins() first.
  engine::Prefs::SetInt(kCoinsKey, std::max(0, Coins() + amount));
  engine::Prefs::Save();
}

int CoinManager::Coins() const {
  return engine::Prefs::GetInt(kCoinsKey);
}

}  // namespace Games::Shared
