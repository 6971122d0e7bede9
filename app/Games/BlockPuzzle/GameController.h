#pragma once

#include "app/Games/BlockPuzzle/GameMode.h"
#include "app/Games/Shared/Singleton.h"

namespace Games::BlockPuzzle {

// The screen's shape, the back key and quitting.
class GameController : public Shared::Singleton<GameController> {
 public:
  static constexpr float kQuitDelay = 0.5f;

  // The mode the next board plays.
  static inline GameMode gameMode = GameMode::CLASSIC;

  // Height over width.
  float screenAspect = 1.775f;
  // Holds every screen.
  engine::Ref<engine::GameObject> UICanvas;
  engine::Ref<engine::GameObject> quitConfirmGameScreen;

  static bool isInternetAvailable();
  void QuitGame();

  void Awake() override;
  void Update() override;

 private:
  void Quit();
};

}  // namespace Games::BlockPuzzle
