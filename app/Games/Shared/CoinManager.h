#pragma once

#include "engine/scene/Behaviour.h"

namespace Games::Shared {

// The player's coins, kept in the preference store; they pay for piece changes.
class CoinManager : public engine::Behaviour {
 public:
  // The scene's coin keeper, if it has one.
  static CoinManager* Instance();

  // A negative amount takes coins; the balance never goes below 0.
  void AddCoins(int amount);
  int Coins() const;
};

}  // namespace Games::Shared
