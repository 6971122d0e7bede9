#pragma once

namespace Games::BlockPuzzle {

// What every button press goes through: the input gate, then the click.
class ButtonGate {
 public:
  // False when the press is to be ignored.
  static bool Pass();
};

}  // namespace Games::BlockPuzzle
