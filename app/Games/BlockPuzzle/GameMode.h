/*
 * Lists the modes of play and gives each the text that goes into saved keys.
 */
#pragma once

#include <string_view>

namespace Games::BlockPuzzle {

enum class GameMode { CLASSIC = 1, TIMED = 2, BLAST = 3, ADVANCE = 4, CHALLENGE = 5 };

// The mode's name as written in keys ("BestScore_TIMED").
constexpr std::string_view GameModeName(GameMode mode) {
  switch (mode) {
    // Changing one of these strings would leave scores saved under the old key unread.
    case GameMode::CLASSIC:
      return "CLASSIC";
    case GameMode::TIMED:
      return "TIMED";
    case GameMode::BLAST:
      return "BLAST";
    case GameMode::ADVANCE:
      return "ADVANCE";
    case GameMode::CHALLENGE:
      return "CHALLENGE";
  }
  // Reached only by a value outside the list, such as a number cast to GameMode.
  return "";
}

}  // namespace Games::BlockPuzzle
