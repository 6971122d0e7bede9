#pragma once

#include <string>
#include <vector>

#include "app/Games/BlockPuzzle/GameModesInfo.h"
#include "app/Games/Shared/Singleton.h"

namespace Games::BlockPuzzle {

// The game's modes and its store addresses, as set up in the scene.
class GameInfo : public Shared::Singleton<GameInfo> {
 public:
  static inline std::string ReviewURL;

  std::vector<GameModesInfo> gameModesInfo;
  std::string ReviewURL_Google;
  std::string ReviewURL_iOS;
  std::string AboutURL;

  void Start() override;
};

}  // namespace Games::BlockPuzzle
