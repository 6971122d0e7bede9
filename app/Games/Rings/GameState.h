/*
 * Names the match states that GameManager holds and announces on change.
 */
#pragma once

namespace Games::Rings {

enum class GameState { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace Games::Rings
