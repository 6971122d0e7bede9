/*
 * Builds the objects of the board screen under one root and gives GamePlay the parts it works
 * with: score manager, clock and spawner. Build adds GamePlay first, since the helpers write into
 * it, and ScoreBar has to run before PointsPopup, which uses the score manager. The grid's cells
 * are not handed over; GamePlay finds them as Block children when it starts.
 */
#include "app/Games/BlockPuzzle/BoardScreenTemplate.h"

#include <string>

#include "app/Games/BlockPuzzle/Block.h"
#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"
#include "app/Games/BlockPuzzle/BlockShapeSpawner.h"
#include "app/Games/BlockPuzzle/BlockTimer.h"
#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/BlockPuzzle/ScoreManager.h"
#include "app/Games/BlockPuzzle/ShapeTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BlockPuzzle {

namespace {

using Widgets = BlockPuzzleWidgets;
using engine::GameObject;

// The distance between the centres of neighbouring slots.
constexpr float kTrayGap = 180;
constexpr float kCellPitch = BoardScreenTemplate::kCellPitch;

void ScoreBar(GameObject& root, GamePlay& board) {
  GameObject& bar = Widgets::Child(root, "Top Bar", {0.5f, 0.935f}, {540, 110});
  auto* score = bar.AddComponent<ScoreManager>();
  score->txtScore =
      &Widgets::Label(bar, "Score", "0", {0.5f, 0.5f}, {240, 90}, 64, BlockPuzzleArt::kText, true);
  Widgets::Label(bar, "Best Caption", "BEST", {0.14f, 0.7f}, {140, 30}, 20,
                 BlockPuzzleArt::kSubtleText, true);
  score->txtBestScore = &Widgets::Label(bar, "Best Score", "0", {0.14f, 0.38f}, {140, 40}, 30,
                                        BlockPuzzleArt::kGold, true);
  // Both buttons call GamePlay, which ignores them once the run is over.
  Widgets::Wire(
      Widgets::Button(bar, "Help", "?", {0.74f, 0.5f}, {64, 64}, BlockPuzzleArt::kQuietButton),
      board, &GamePlay::OnHelpButtonPressed);
  Widgets::Wire(
      Widgets::Button(bar, "Pause", "II", {0.89f, 0.5f}, {64, 64}, BlockPuzzleArt::kQuietButton),
      board, &GamePlay::OnPauseButtonPressed);
  // PointsPopup follows this pointer without a check, so it must be set by then.
  board.scoreManager = score;
}

void Clock(GameObject& root, GamePlay& board) {
  engine::Image& track =
      Widgets::Box(root, "Timer", {0.5f, 0.862f}, {480, 16}, BlockPuzzleArt::kBoardFrame);
  engine::Image& fill =
      Widgets::Box(track.GetGameObject(), "Fill", {0.5f, 0.5f}, {480, 16}, BlockPuzzleArt::kGold);
  // BlockTimer shortens the bar through the fill amount, which works with the Filled type; the
  // fill's own size stays 480.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  // The timer sits on the track, so one switch governs both the bar and the clock. GamePlay takes
  // this object being active as the sign of a timed run.
  auto* timer = track.GetGameObject().AddComponent<BlockTimer>();
  timer->imageProgress = &fill;
  // Only a timed run shows it.
  track.GetGameObject().SetActive(false);
  board.blockTimer = timer;
}

void Grid(GameObject& root) {
  const int size = GamePlay::kBoardSize;
  // Eight cells at a pitch of 60 span 480, and the 16 added to the frame leave a border of 8 on
  // each side.
  const float span = static_cast<float>(size) * kCellPitch;
  engine::Image& frame = Widgets::Box(root, "Board", {0.5f, 0.56f}, {span + 16, span + 16},
                                      BlockPuzzleArt::kBoardFrame);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      engine::Image& cell = Widgets::Box(
          frame.GetGameObject(), "Cell " + std::to_string(row) + " " + std::to_string(column),
          {0.5f, 0.5f}, {ShapeTemplates::kBlockSize, ShapeTemplates::kBlockSize},
          BlockPuzzleArt::kEmptyCell);
      cell.SetSprite(BlockPuzzleArt::BlockSprite());
      // Measured in cells from the centre: for 8 cells the middle is 3.5, so column 0 stands at
      // -210 and column 7 at 210. Rows are subtracted the other way round because y grows upwards,
      // which puts row 0 at the top.
      const float middle = (static_cast<float>(size) - 1) / 2;
      engine::RectTransform::Ensure(cell.GetGameObject())
          .SetAnchoredPosition({(static_cast<float>(column) - middle) * kCellPitch,
                                (middle - static_cast<float>(row)) * kCellPitch});
      auto* block = cell.GetGameObject().AddComponent<Block>();
      // GamePlay files the block under these two numbers and turns them back into an anchor, so
      // they must agree with the position set above.
      block->rowID = row;
      block->columnID = column;
      block->blockImage = &cell;
      block->emptyColor = BlockPuzzleArt::kEmptyCell;
    }
  }
}

void Tray(GameObject& root, GamePlay& board) {
  GameObject& tray = Widgets::Child(root, "Tray", {0.5f, 0.15f}, {540, 200});
  auto* spawner = tray.AddComponent<BlockShapeSpawner>();
  spawner->shapeBlockList = ShapeTemplates::Shapes();
  for (int slot = 0; slot < 3; ++slot) {
    GameObject& place = Widgets::Child(tray, "Slot " + std::to_string(slot), {0.5f, 0.5f}, {0, 0});
    // Slots 0, 1 and 2 stand at -180, 0 and 180, the second in the centre of the tray.
    engine::RectTransform::Ensure(place).SetAnchoredPosition(
        {static_cast<float>(slot - 1) * kTrayGap, 0});
    spawner->slots.push_back(&place.GetTransform());
  }
  board.blockShapeSpawner = spawner;
}

void PointsPopup(GameObject& root, GamePlay& board) {
  engine::Text& points = Widgets::Label(root, "Score Animator", "", {0.5f, 0.5f}, {200, 60}, 44,
                                        BlockPuzzleArt::kGold, true);
  // Hidden from the start; the score manager gets both the object and its text, to show points
  // with.
  points.GetGameObject().SetActive(false);
  board.scoreManager->scoreAnimator = &points.GetGameObject();
  board.scoreManager->txtAnimatedText = &points;
}

}  // namespace

void BoardScreenTemplate::Build(GameObject& root) {
  // Anchors in opposite corners make the screen stretch with its parent.
  engine::RectTransform::Ensure(root).SetAnchorMin({0, 0});
  engine::RectTransform::Ensure(root).SetAnchorMax({1, 1});
  root.AddComponent<engine::Image>()->SetColor(BlockPuzzleArt::kBackground);
  auto* board = root.AddComponent<GamePlay>();
  ScoreBar(root, *board);
  Clock(root, *board);
  Grid(root);
  Tray(root, *board);
  PointsPopup(root, *board);
}

}  // namespace Games::BlockPuzzle
