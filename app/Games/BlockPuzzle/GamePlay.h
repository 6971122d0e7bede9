#pragma once

#include <optional>
#include <vector>

#include "app/Games/BlockPuzzle/BoardGrid.h"
#include "app/Games/BlockPuzzle/GameOverReason.h"
#include "app/Games/BlockPuzzle/MultiKeyDictionary.h"
#include "app/Games/BlockPuzzle/UIScreen.h"
#include "engine/routines/Routine.h"

namespace Games::BlockPuzzle {

class Block;
class BlockShapeSpawner;
class BlockTimer;
class ScoreManager;
class ShapeInfo;

// The board screen: shapes dragged from the tray onto a square grid, full rows and columns
// cleared for points, and the run over when no offered shape fits or, in a timed run, when the
// clock runs out. Its clock runs only while no other screen is shown over it.
class GamePlay : public UIScreen {
 public:
  static constexpr int kBoardSize = 8;
  static constexpr int kSecondsPerLine = 5;
  // The full board stays in view a moment before the game-over screen.
  static constexpr float kGameOverDelay = 0.6f;
  // The coins a finished run earns.
  static constexpr int kPointsPerCoin = 50;

  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<BlockTimer> blockTimer;
  engine::Ref<BlockShapeSpawner> blockShapeSpawner;

  // One point a block placed; the lines a placement completes earn 10, 20, 30, ... each.
  static int PointsFor(int blocks, int lines);

  const BoardGrid& Grid() const { return grid_; }
  int Score() const;
  // Leaves the run's score for the hand-back.
  void RecordScore() const;
  bool IsOver() const { return over_; }

  void OnPauseButtonPressed();
  void OnHelpButtonPressed();
  void OnHelpPopupClosed();
  // Ends the run for that reason; later calls change nothing.
  void ShowRescue(GameOverReason reason);

  // False when no shape may be picked up now.
  bool OnShapeLifted(ShapeInfo& shape);
  void OnShapeMoved(ShapeInfo& shape);
  // True when the shape landed on the board.
  bool OnShapeDropped(ShapeInfo& shape);

  void Start() override;
  void Update() override;

 private:
  std::optional<BoardCell> AnchorUnder(const ShapeInfo& shape) const;
  void ShowPreview(const ShapeInfo* shape, std::optional<BoardCell> anchor);
  void Place(ShapeInfo& shape, BoardCell anchor);
  bool AnyOfferedShapeFits() const;
  void FollowCover();
  engine::Routine EndRun();

  BoardGrid grid_{kBoardSize};
  MultiKeyDictionary<int, int, engine::Ref<Block>> blocks_;
  std::vector<engine::Ref<Block>> previewed_;
  bool over_ = false;
  bool covered_ = false;
  bool checkMoves_ = false;
};

}  // namespace Games::BlockPuzzle
