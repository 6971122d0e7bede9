/*
 * Each Step does one thing at most: carry on a drag, leave, wait out the settling frames, or look
 * for a waiting piece and start dragging it. A drag under way comes before the check of play time,
 * so the pointer is let go before leaving begins. To pick a dot, the live board is copied into
 * plain lists, the piece is tried on each dot that allows it, and the results are compared. Two
 * counters, for the drag and for the settling, carry the state from frame to frame.
 */
#include "app/Autoplay/RingsAutoplay.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/Games/Rings/DotController.h"
#include "app/Games/Rings/DotManager.h"
#include "app/Games/Rings/GameManager.h"
#include "app/Games/Rings/RingController.h"
#include "app/Games/Rings/RingsNames.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Autoplay {

namespace {

using Games::Rings::DotController;
using Games::Rings::GameManager;
using Games::Rings::RingController;
using Games::Rings::RingType;

// A whole drag takes eight steps: one to press, six to move and one to let go.
constexpr int kMoveFrames = 6;
// After letting go, give the board a moment before looking for the next piece.
constexpr int kSettleFrames = 3;
constexpr float kRestTolerance = 0.01f;
// Frames between taps on a control that has not answered yet.
constexpr int kTapEvery = 10;

// Every line of the board, as a player knows the rules.
constexpr std::array<std::array<int, 3>, 8> kLines = {{
    {0, 1, 2},
    {6, 7, 8},
    {3, 4, 5},
    {0, 5, 6},
    {1, 4, 7},
    {2, 3, 8},
    {0, 4, 8},
    {2, 4, 6},
}};

struct Ring {
  RingType type;
  int color;
};
using Board = std::array<std::vector<Ring>, 9>;

// A missing dot leaves an empty entry, so that board indices keep matching the numbers in kLines.
Board Look(const Games::Rings::DotManager& dots) {
  Board board;
  for (int i = 0; i < 9; ++i) {
    if (const DotController* dot = dots.Dot(i)) {
      for (const RingController* ring : dot->Rings())
        board[i].push_back({ring->ringType, ring->colorIndex});
    }
  }
  return board;
}

// Needs randomPoint to be set; Step sees to that by asking PieceWaits before BestDot.
std::vector<Ring> HeldPiece(const GameManager& game) {
  std::vector<Ring> piece;
  for (const engine::Transform* child : game.randomPoint->GetTransform().Children()) {
    if (const auto* ring = child->GetGameObject().GetComponent<RingController>()) {
      piece.push_back({ring->ringType, ring->colorIndex});
    }
  }
  return piece;
}

int CountOf(const std::vector<Ring>& rings, int color) {
  return static_cast<int>(std::count_if(rings.begin(), rings.end(),
                                        [color](const Ring& r) { return r.color == color; }));
}

// Rings cleared with the piece on the dot, and how well it lines up when it clears none.
std::pair<int, int> Judge(Board board, int dot, const std::vector<Ring>& piece) {
  // The board came in by value, so the piece can be laid on it without touching the caller's copy.
  board[dot].insert(board[dot].end(), piece.begin(), piece.end());
  // Rings are marked rather than counted at once, so one that lies on two completed lines counts
  // once.
  std::array<std::vector<bool>, 9> cleared;
  for (int i = 0; i < 9; ++i) cleared[i].assign(board[i].size(), false);
  int promise = 0;
  for (const auto& line : kLines) {
    if (std::find(line.begin(), line.end(), dot) == line.end()) continue;
    for (const Ring& ring : piece) {
      // At least 1, since the piece already lies on this dot. A colour found on one other dot of
      // the line gives 2 and adds 1 to the promise; a full line adds 2.
      const int sharing = std::count_if(line.begin(), line.end(),
                                        [&](int d) { return CountOf(board[d], ring.color) > 0; });
      if (sharing == 3) {
        for (int d : line) {
          // A completed line takes every ring of the colour on its three dots, not just one from
          // each.
          for (std::size_t k = 0; k < board[d].size(); ++k) {
            if (board[d][k].color == ring.color) cleared[d][k] = true;
          }
        }
      }
      promise += sharing - 1;
    }
  }
  const auto& target = board[dot];
  // Three rings of one colour on a single dot clear without any line.
  if (target.size() == 3) {
    if (CountOf(target, target.front().color) == 3) {
      cleared[dot].assign(3, true);
    } else {
      promise -= 3;  // a full dot of mixed colours is lost for good
    }
  }
  int count = 0;
  for (const auto& marks : cleared)
    count += static_cast<int>(std::count(marks.begin(), marks.end(), true));
  // Pairs compare by their first number, then their second: {3, 0} beats {0, 9}, so promise only
  // settles ties in rings cleared.
  return {count, promise};
}

engine::Vector2 OnScreen(engine::Vector3 world) {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : engine::Vector3{};
  return {screen.x, screen.y};
}

}  // namespace

void RingsAutoplay::Step() {
  const GameManager* game = engine::FindObjectOfType<GameManager>();
  if (!game) return;
  StartPlayTime();
  if (dragFrame_ >= 0) {
    ContinueDrag();
    return;
  }
  if (OutOfPlayTime()) {
    Leave();
    return;
  }
  if (settleFrames_ > 0) {
    --settleFrames_;
    return;
  }
  if (!PieceWaits(*game)) return;
  if (const DotController* dot = BestDot(*game)) {
    StartDrag(OnScreen(game->randomPoint->GetTransform().Position()),
              OnScreen(dot->GetTransform().Position()));
  }
}

bool RingsAutoplay::PieceWaits(const GameManager& game) {
  if (game.GetGameState() != Games::Rings::GameState::Playing || game.isPaused ||
      !game.randomPoint || !game.finishMoveRing || game.allowDrag) {
    // The null check on randomPoint above must stay ahead of the code below, which dereferences
    // it.
    return false;
  }
  const engine::Transform& holder = game.randomPoint->GetTransform();
  const engine::Vector3 at = holder.Position();
  // An empty holder has nothing to drag, and one still away from its resting place would make the
  // press land where the piece no longer is.
  return holder.ChildCount() > 0 &&
         engine::Vector2::Distance({at.x, at.y}, game.firstRandomPointPosition) < kRestTolerance;
}

const DotController* RingsAutoplay::BestDot(const GameManager& game) {
  if (!game.dotManager) return nullptr;
  const Board board = Look(*game.dotManager);
  const std::vector<Ring> piece = HeldPiece(game);
  const DotController* best = nullptr;
  std::pair<int, int> bestWorth;
  for (int i = 0; i < 9; ++i) {
    const DotController* dot = game.dotManager->Dot(i);
    if (!dot || !game.AllowDrop(*dot)) continue;
    const auto worth = Judge(board, i, piece);
    // The first allowed dot is taken whatever its worth, as even {0, -3} may be the best there is.
    // After that only a strictly better one wins, so ties go to the lower index. With no allowed
    // dot the result is null and Step starts no drag.
    if (!best || worth > bestWorth) {
      best = dot;
      bestWorth = worth;
    }
  }
  return best;
}

void RingsAutoplay::StartDrag(engine::Vector2 from, engine::Vector2 to) {
  from_ = from;
  to_ = to;
  // Zero rather than -1 makes the next Step go to ContinueDrag.
  dragFrame_ = 0;
  Input().PointerDown(from_);
}

void RingsAutoplay::ContinueDrag() {
  ++dragFrame_;
  if (dragFrame_ <= kMoveFrames) {
    // Frame 1 is a sixth of the way, frame 3 half, and frame 6 exactly at the target, so the
    // release on frame 7 happens where the pointer already is.
    const float t = static_cast<float>(dragFrame_) / kMoveFrames;
    Input().PointerMove(from_ + (to_ - from_) * t);
    return;
  }
  Input().PointerUp(to_);
  dragFrame_ = -1;
  settleFrames_ = kSettleFrames;
}

// Now and then until the match ends: a tap may land while something else covers the control.
void RingsAutoplay::Leave() {
  if (engine::Time::FrameCount() % kTapEvery == 0) TapNamed(Games::Rings::RingsNames::kClose);
}

}  // namespace Autoplay
