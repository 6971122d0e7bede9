/*
 * Says why a run ended; GamePlay writes the number to the log.
 */
#pragma once

namespace Games::BlockPuzzle {

enum class GameOverReason { OUT_OF_MOVES = 0, BOMB_COUNTER_ZERO = 1, TIME_OVER = 2 };

}  // namespace Games::BlockPuzzle
