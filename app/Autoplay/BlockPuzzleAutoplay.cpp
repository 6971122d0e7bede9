/*
 * Plays the block puzzle as a small state machine, with one decision a frame. Step finishes a drag
 * under way, sits out a wait, leaves, clears a screen in the way or starts a new drag, in that
 * order. Play picks a move through BestMove and presses on the shape; Carry then moves and lifts
 * the pointer over the following frames. Taps and drops set busyUntil_, which holds back the next
 * decision.
 */
#include "app/Autoplay/BlockPuzzleAutoplay.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/Autoplay/ControlTaps.h"
#include "app/Games/BlockPuzzle/Block.h"
#include "app/Games/BlockPuzzle/BlockPuzzleNames.h"
#include "app/Games/BlockPuzzle/BlockShapeSpawner.h"
#include "app/Games/BlockPuzzle/BoardGrid.h"
#include "app/Games/BlockPuzzle/GameMode.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/BlockPuzzle/ShapeInfo.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

using Games::BlockPuzzle::BlockPuzzleNames;
using Games::BlockPuzzle::BoardCell;
using Games::BlockPuzzle::BoardGrid;
using Games::BlockPuzzle::GamePlay;
using Games::BlockPuzzle::ShapeInfo;

// Long enough for the button gate and a screen's opening.
constexpr double kAfterTap = 0.5;
constexpr double kAfterDrop = 0.15;
// Seven moves, then the lift on the eighth frame.
constexpr int kCarryFrames = 8;
// Outweighs contact for a shape of fewer than 250 cells, as a cell adds at most 4. Two lines with
// contact 3 are worth 2003, one line with contact 12 only 1012.
constexpr int kPointsPerLine = 1000;

// Walls and blocks beside the shape's cells: the more, the tighter it packs.
int Contact(const BoardGrid& grid, const std::vector<BoardCell>& shape, BoardCell anchor) {
  int contact = 0;
  const BoardCell sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const BoardCell cell : shape) {
    for (const BoardCell side : sides) {
      const BoardCell next{cell.row + side.row, cell.column + side.column};
      // Sides shared by two cells of the shape say nothing about the fit.
      if (std::find(shape.begin(), shape.end(), next) != shape.end()) continue;
      const BoardCell at{anchor.row + next.row, anchor.column + next.column};
      const bool wall =
          at.row < 0 || at.column < 0 || at.row >= grid.Size() || at.column >= grid.Size();
      // The wall test comes first, so the grid is never asked about a cell off the board. A single
      // cell in the corner of an empty board scores 2.
      if (wall || grid.IsFilled(at)) ++contact;
    }
  }
  return contact;
}

}  // namespace

void BlockPuzzleAutoplay::Step() {
  if (!Find(BlockPuzzleNames::kCanvas)) return;
  StartPlayTime();
  // Comes before the wait and the leaving, so a drag is carried through even when play time runs
  // out halfway.
  if (gesture_ != Gesture::None) return Carry();
  if (Now() < busyUntil_) return;
  // Must come before Navigate, which answers the quit confirmation with "No" and would undo the
  // leaving.
  if (leaving_ || OutOfPlayTime()) return Leave();
  if (Navigate()) return;
  if (const GamePlay* board = engine::FindObjectOfType<GamePlay>()) Play(*board);
}

bool BlockPuzzleAutoplay::Navigate() {
  if (TapIn(BlockPuzzleNames::kGameOver, "Window/Home") ||
      TapIn(BlockPuzzleNames::kHelpPopup, "Window/Close")) {
    return true;
  }
  // A match plays the timed board the game starts with; from the title screen, back to it.
  static const std::string timed =
      "Window/" + std::string(GameModeName(Games::BlockPuzzle::GameMode::TIMED));
  if (TapIn(BlockPuzzleNames::kSelectMode, timed.c_str()) ||
      TapIn(BlockPuzzleNames::kMainScreen, "Play")) {
    return true;
  }
  return TapIn(BlockPuzzleNames::kPaused, "Window/Resume") ||
         TapIn(BlockPuzzleNames::kQuitConfirm, "Window/No");
}

void BlockPuzzleAutoplay::Play(const GamePlay& board) {
  if (board.IsOver()) return;
  move_ = BestMove(board);
  if (!move_) return;
  // Stays at the press point for the whole drag; Carry measures the lift and the path from it.
  pointer_ = CentreOf(*move_->shape);
  Input().PointerDown(pointer_);
  gesture_ = Gesture::Pressed;
}

std::optional<BlockPuzzleAutoplay::Move> BlockPuzzleAutoplay::BestMove(
    const GamePlay& board) const {
  std::map<std::pair<int, int>, engine::GameObject*> cells;
  for (auto* block : board.GetGameObject().GetComponentsInChildren<Games::BlockPuzzle::Block>())
    cells[{block->rowID, block->columnID}] = &block->GetGameObject();
  const BoardGrid& grid = board.Grid();
  std::optional<Move> best;
  // Below the lowest possible worth, so a spot with no lines and no contact still counts as a
  // move.
  int bestWorth = -1;
  for (ShapeInfo* shape : board.blockShapeSpawner->OfferedShapes()) {
    const std::vector<BoardCell> blocks = shape->Cells();
    if (blocks.empty()) continue;
    for (const BoardCell anchor : grid.Anchors(blocks)) {
      const int worth =
          kPointsPerLine * grid.LinesCompletedBy(blocks, anchor) + Contact(grid, blocks, anchor);
      // On a tie the spot found first stays.
      if (worth <= bestWorth) continue;
      // The target is the board cell under the shape's first block, not under the anchor: anchor
      // (2, 3) with a first block at (0, 1) gives cell (2, 4).
      const auto cell = cells.find(
          {anchor.row + shape->firstBlock.rowID, anchor.column + shape->firstBlock.columnID});
      if (cell == cells.end()) continue;
      bestWorth = worth;
      best = Move{&shape->GetGameObject(), CentreOf(*cell->second)};
    }
  }
  return best;
}

// Down on the shape, then, once it is lifted, along to where its first block meets the target.
void BlockPuzzleAutoplay::Carry() {
  const auto* shape = move_ && move_->shape ? move_->shape->GetComponent<ShapeInfo>() : nullptr;
  if (!shape || !shape->GetGameObject().ActiveInHierarchy() || !shape->firstBlock.block) {
    if (gesture_ == Gesture::Carrying) Input().PointerUp(pointer_);
    gesture_ = Gesture::None;
    return Wait(kAfterDrop);
  }
  if (gesture_ == Gesture::Pressed) {
    // Keeps the gap between finger and first block as it is after the lift. Pressed at (100, 100)
    // with the block now at (80, 160) and the target at (300, 400), the finger must end at (320,
    // 340).
    release_ = move_->target - (CentreOf(*shape->firstBlock.block) - pointer_);
    carrySteps_ = 0;
    gesture_ = Gesture::Carrying;
    return;
  }
  ++carrySteps_;
  // A share of the whole path from the unchanged press point, so steps do not add up rounding:
  // step 4 of 8 is halfway.
  const float along = static_cast<float>(carrySteps_) / kCarryFrames;
  if (carrySteps_ < kCarryFrames) {
    Input().PointerMove(pointer_ + (release_ - pointer_) * along);
    return;
  }
  Input().PointerUp(release_);
  gesture_ = Gesture::None;
  Wait(kAfterDrop);
}

void BlockPuzzleAutoplay::Leave() {
  leaving_ = true;
  if (TapIn(BlockPuzzleNames::kQuitConfirm, "Window/Yes") ||
      TapIn(BlockPuzzleNames::kGameOver, "Window/Home")) {
    return;
  }
  // Reached while neither screen offers its control, so the key is pressed again after each wait
  // until one does.
  Input().PressKey(engine::KeyCode::Escape);
  Input().ReleaseKey(engine::KeyCode::Escape);
  Wait(kAfterTap);
}

bool BlockPuzzleAutoplay::TapIn(std::string_view screen, const char* control) {
  engine::GameObject* shown = Find(screen);
  engine::Transform* found = shown ? shown->GetTransform().Find(control) : nullptr;
  if (!found || !found->GetGameObject().ActiveInHierarchy()) return false;
  Tap(found->GetGameObject());
  return true;
}

void BlockPuzzleAutoplay::Tap(engine::GameObject& control) {
  Autoplay::Tap(Input(), control);
  Wait(kAfterTap);
}

void BlockPuzzleAutoplay::Wait(double seconds) {
  // Counted in game time, like the play time.
  busyUntil_ = Now() + seconds;
}

}  // namespace Autoplay
