#pragma once

namespace engine {
class GameObject;
}

namespace Games::BlockPuzzle {

// The board screen as its template builds it: score bar, clock, grid of cells and the tray the
// shapes wait in.
class BoardScreenTemplate {
 public:
  static constexpr float kCellPitch = 60;

  static void Build(engine::GameObject& root);
};

}  // namespace Games::BlockPuzzle
