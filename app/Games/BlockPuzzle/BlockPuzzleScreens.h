#pragma once

namespace engine {
class GameObject;
}

namespace Games::Shared {
class StackManager;
}

namespace Games::BlockPuzzle {

class GameInfo;

// The screens the scene holds from the start, each handed to the stack manager: the title
// screen, the mode selection, pause, game over and the quit confirmation. All start hidden.
class BlockPuzzleScreens {
 public:
  static void Build(engine::GameObject& canvas, Shared::StackManager& stack, const GameInfo& info);
};

}  // namespace Games::BlockPuzzle
