#pragma once

#include <vector>

#include "app/Games/Rings/GameState.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

class DotController;
class DotManager;
class UIManager;

// The board's flow: deals pieces that fit, lets the player drag the holder onto a dot, grows
// the palette with the score and ends the match.
class GameManager : public engine::Behaviour {
 public:
  using StateEvent = engine::Event<GameState, GameState>;
  // Raised with (new, old) whenever the state changes; the practice one only in practice mode.
  static inline StateEvent GameStateChanged = [] {
    StateEvent event;
    event.Add([](GameState, GameState) {});
    return event;
  }();
  static inline StateEvent PracticeGameStateChanged = [] {
    StateEvent event;
    event.Add([](GameState, GameState) {});
    return event;
  }();

  engine::Ref<DotManager> dotManager;
  engine::Ref<UIManager> uIManager;
  engine::Ref<engine::GameObject> randomPoint;
  const engine::ObjectTemplate* bigRing = nullptr;
  const engine::ObjectTemplate* normalRing = nullptr;
  const engine::ObjectTemplate* smallRing = nullptr;
  const engine::ObjectTemplate* ringExplode = nullptr;
  const engine::ObjectTemplate* comboExplode = nullptr;
  const engine::ObjectTemplate* line = nullptr;
  std::vector<engine::Color> ringColors;
  float ringMovingTime = 0.3f;
  int initialColorNumber = 4;
  int scoreToAddNewRingColor = 33;
  int scoreCounter = 0;
  int combo = 0;
  std::vector<int> listCreateRings;
  bool finishDrop = false;
  bool finishMoveRing = false;
  bool finishMoveRandomPointBack = false;
  bool gameOver = false;
  bool isPaused = false;
  bool allowDrag = false;
  engine::Vector2 firstRandomPointPosition;
  engine::Vector2 originalRingPostion;
  engine::Vector2 theLeftPosition;

  GameState GetGameState() const { return gameState_; }
  void SetGameState(GameState state);

  // Stores the score and hands the match back; only the first call of a run does anything.
  void GameOver();
  engine::Routine ChangeRing();
  void GenerateRings();
  void UpdateColorNumber();
  // The nearest dot to a world point; an earlier dot wins a tie.
  DotController* TheNearestDot(engine::Vector2 point) const;
  bool AllowDrop(const DotController& dot) const;
  void AddValueForList(int kind);

  engine::Routine CreateAndMoveRing(const engine::ObjectTemplate* ring);
  engine::Routine MoveRingToTheDot(engine::Ref<engine::GameObject> ring, engine::Vector2 point);
  engine::Routine MoveRandomPointBack(engine::Ref<engine::GameObject> holder,
                                      engine::Vector2 point);
  engine::Routine CRStartGame();

  void Start() override;
  void Update() override;

 private:
  void CollectFittingKinds();
  void HandleInput();
  void Drop(engine::Vector2 at);

  GameState gameState_ = GameState::Prepare;
};

}  // namespace Games::Rings
