/*
 * Runs the board, joining the dragged shapes, the rules in grid_, the blocks on screen, the score
 * and the clock. A drag passes through OnShapeLifted, OnShapeMoved and OnShapeDropped, and a drop
 * that fits goes on to Place, which changes grid_ first and then repaints the blocks to match.
 * Place also sets checkMoves_, which makes Update look for a remaining move. A run without moves
 * and a clock at zero both end in ShowRescue, which sets over_ and starts EndRun.
 */
#include "app/Games/BlockPuzzle/GamePlay.h"

#include "app/Games/BlockPuzzle/AudioController.h"
#include "app/Games/BlockPuzzle/Block.h"
#include "app/Games/BlockPuzzle/BlockPuzzleNames.h"
#include "app/Games/BlockPuzzle/BlockShapeSpawner.h"
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/BlockPuzzle/GameOver.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/StackManager.h"
#include "app/Shell/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Games::BlockPuzzle {

namespace {

// Halfway between two opposite corners in world space, so a dragged block and a board cell can be
// compared although their parents differ.
engine::Vector2 Centre(engine::GameObject& object) {
  const auto corners = engine::RectTransform::Ensure(object).GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

float Width(engine::GameObject& object) {
  const auto corners = engine::RectTransform::Ensure(object).GetWorldCorners();
  return corners[2].x - corners[0].x;
}

}  // namespace

int GamePlay::PointsFor(int blocks, int lines) {
  // The sum of 10, 20, 30 and so on, one term for each line: 4 blocks that complete 2 lines give 4
  // + 30 = 34. Multiplying before halving keeps the division exact.
  return blocks + 10 * lines * (lines + 1) / 2;
}

int GamePlay::Score() const {
  return scoreManager ? scoreManager->GetScore() : 0;
}

void GamePlay::RecordScore() const {
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, Score());
  engine::Prefs::Save();
}

void GamePlay::Start() {
  // Files each block, inactive ones included, under its row and column, so that a cell of grid_
  // leads straight to its block.
  for (Block* block : GetGameObject().GetComponentsInChildren<Block>(true))
    blocks_[block->rowID][block->columnID] = block;
  if (blockTimer)
    blockTimer->GetGameObject().SetActive(GameController::gameMode == GameMode::TIMED);
  if (blockShapeSpawner) blockShapeSpawner->FillTray();
  checkMoves_ = true;
  // The help opens by itself at each start until OnHelpPopupClosed has set this flag.
  if (!engine::Prefs::GetInt(Shell::Keys::BlockPuzzle::kIsBasicHelpShown))
    Shared::StackManager::Instance()->SpawnUIScreen(std::string(BlockPuzzleNames::kHelpPopup));
}

void GamePlay::Update() {
  FollowCover();
  if (!checkMoves_ || over_ || !blockShapeSpawner) return;
  const auto offered = blockShapeSpawner->OfferedShapes();
  for (const ShapeInfo* shape : offered) {
    // checkMoves_ stays set, so the next frame tries again. A shape without cells fits nowhere,
    // and judging it now could end the run too early.
    if (shape->ShapeBlocks.empty()) return;  // not yet started
  }
  // Cleared before the search, so the board is searched once after each placement and not in every
  // frame.
  checkMoves_ = false;
  if (!AnyOfferedShapeFits()) ShowRescue(GameOverReason::OUT_OF_MOVES);
}

// The clock stops while another screen is shown over the board.
void GamePlay::FollowCover() {
  // The board is covered whenever the name on top of the stack is not its own.
  const bool covered = Shared::StackManager::Instance()->Peek() != GetGameObject().GetName();
  if (covered == covered_) return;
  covered_ = covered;
  // covered_ is already up to date here, as the drag methods need it in runs without a clock too.
  if (!blockTimer || !blockTimer->GetGameObject().ActiveSelf() || over_) return;
  if (covered) {
    blockTimer->PauseTimer();
  } else {
    blockTimer->ResumeTimer();
  }
}

// Gives false for an empty tray as well, so the tray must be filled before this is asked.
bool GamePlay::AnyOfferedShapeFits() const {
  for (const ShapeInfo* shape : blockShapeSpawner->OfferedShapes()) {
    if (grid_.FitsAnywhere(shape->Cells())) return true;
  }
  return false;
}

void GamePlay::OnPauseButtonPressed() {
  // over_ is tested first, so a press after the end makes no click sound.
  if (over_ || !ButtonGate::Pass()) return;
  Shared::StackManager::Instance()->ProcessBackButton(GetGameObject().GetName());
}

void GamePlay::OnHelpButtonPressed() {
  if (over_ || !ButtonGate::Pass()) return;
  Shared::StackManager::Instance()->SpawnUIScreen(std::string(BlockPuzzleNames::kHelpPopup));
}

void GamePlay::OnHelpPopupClosed() {
  engine::Prefs::SetInt(Shell::Keys::BlockPuzzle::kIsBasicHelpShown, 1);
  engine::Prefs::Save();
}

bool GamePlay::OnShapeLifted(ShapeInfo& shape) {
  if (over_ || covered_ || shape.ShapeBlocks.empty()) return false;
  AudioController::Instance()->PlayBlockPickSound();
  return true;
}

void GamePlay::OnShapeMoved(ShapeInfo& shape) {
  // Where the shape does not fit there is no anchor, and ShowPreview then only removes the old
  // preview.
  ShowPreview(&shape, AnchorUnder(shape));
}

bool GamePlay::OnShapeDropped(ShapeInfo& shape) {
  // The preview goes before Place paints the cells; later, HidePreview would act on blocks already
  // filled.
  ShowPreview(nullptr, std::nullopt);
  // Asked again at the drop, because the clock may have run out or a screen may have opened during
  // the drag.
  const std::optional<BoardCell> anchor = over_ || covered_ ? std::nullopt : AnchorUnder(shape);
  if (!anchor) return false;
  Place(shape, *anchor);
  return true;
}

// The anchor that puts the shape's first block on the cell nearest to it, when the shape fits
// there.
std::optional<BoardCell> GamePlay::AnchorUnder(const ShapeInfo& shape) const {
  if (!shape.firstBlock.block) return std::nullopt;
  const engine::Vector2 first = Centre(*shape.firstBlock.block);
  const Block* nearest = nullptr;
  float nearestDistance = 0;
  for (const auto& [row, columns] : blocks_.Entries()) {
    for (const auto& [column, block] : columns) {
      if (!block) continue;
      const float distance = (Centre(block->GetGameObject()) - first).Magnitude();
      if (!nearest || distance < nearestDistance) {
        nearest = block.Get();
        nearestDistance = distance;
      }
    }
  }
  // More than a cell's width from the nearest cell, the shape counts as being off the board.
  if (!nearest || nearestDistance > Width(nearest->GetGameObject())) return std::nullopt;
  // Steps back by the first block's own place in the shape: nearest cell (4, 5) and a first block
  // at (0, 1) give the anchor (4, 4).
  const BoardCell anchor{nearest->rowID - shape.firstBlock.rowID,
                         nearest->columnID - shape.firstBlock.columnID};
  // ShowPreview and Place rely on this test: it keeps their cells on the board, and
  // BoardGrid::Place throws for a shape that does not fit.
  if (!grid_.Fits(shape.Cells(), anchor)) return std::nullopt;
  return anchor;
}

void GamePlay::ShowPreview(const ShapeInfo* shape, std::optional<BoardCell> anchor) {
  for (const engine::Ref<Block>& block : previewed_) {
    if (block) block->HidePreview();
  }
  previewed_.clear();
  if (!shape || !anchor || !shape->firstBlock.block) return;
  const auto* image = shape->firstBlock.block->GetComponent<engine::Image>();
  const engine::Color color = image ? image->GetColor() : engine::Color::White();
  for (const BoardCell cell : shape->Cells()) {
    const engine::Ref<Block>& block = blocks_[anchor->row + cell.row][anchor->column + cell.column];
    if (!block) continue;
    block->ShowPreview(color);
    previewed_.push_back(block);
  }
}

// Expects an anchor from AnchorUnder, which has also made sure that the first block exists. The
// colour and the cells are read before the shape is destroyed.
void GamePlay::Place(ShapeInfo& shape, BoardCell anchor) {
  const auto* image = shape.firstBlock.block->GetComponent<engine::Image>();
  const engine::Color color = image ? image->GetColor() : engine::Color::White();
  const std::vector<BoardCell> cells = shape.Cells();
  const BoardClearing clearing = grid_.Place(cells, anchor);
  // Placed cells are painted before the cleared ones are emptied, so a new block in a completed
  // line ends up empty, as it is in grid_.
  for (const BoardCell cell : cells) {
    if (const auto& block = blocks_[anchor.row + cell.row][anchor.column + cell.column])
      block->Fill(color);
  }
  for (const BoardCell cell : clearing.cells) {
    if (const auto& block = blocks_[cell.row][cell.column]) block->Clear();
  }
  shape.GetGameObject().SetActive(false);
  engine::Destroy(&shape.GetGameObject());

  const int lines = clearing.Lines();
  if (scoreManager)
    scoreManager->AddScore(PointsFor(static_cast<int>(cells.size()), lines), lines > 0);
  if (lines > 0) {
    AudioController::Instance()->PlayLineClearSound(lines);
    // An active clock object means a timed run. Two lines bring 10 seconds, though never more than
    // MaxTimeCounter in all.
    if (blockTimer && blockTimer->GetGameObject().ActiveSelf())
      blockTimer->AddSeconds(kSecondsPerLine * lines);
  } else {
    AudioController::Instance()->PlayBlockPlaceSound();
  }
  // The tray is seen to before the check is asked for, so Update judges the shapes the player can
  // really use next.
  if (blockShapeSpawner) blockShapeSpawner->FillTray();
  checkMoves_ = true;
}

void GamePlay::ShowRescue(GameOverReason reason) {
  // Sets over_ and returns its old value, so only the first reason ends the run and EndRun starts
  // once.
  if (std::exchange(over_, true)) return;
  engine::Log::Info("Game over: {}", static_cast<int>(reason));
  if (blockTimer) blockTimer->PauseTimer();
  StartRoutine(EndRun());
}

engine::Routine GamePlay::EndRun() {
  // Read before the wait, so the score shown later is the one recorded here.
  const int score = Score();
  RecordScore();
  AudioController::Instance()->PlayGameOverSound();
  co_await engine::WaitForSeconds{kGameOverDelay};
  Shared::StackManager* stack = Shared::StackManager::Instance();
  if (stack->gameOverScreen) {
    Shared::ExtentionMethods::Activate(*stack->gameOverScreen);
    // Whole coins only: 260 points at 50 a coin give 5.
    if (auto* gameOver = stack->gameOverScreen->GetComponent<GameOver>())
      gameOver->SetLevelScore(score, score / kPointsPerCoin);
  }
  stack->DeactivateGamePlay();
}

}  // namespace Games::BlockPuzzle
