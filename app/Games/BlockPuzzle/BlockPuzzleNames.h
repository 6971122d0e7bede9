#pragma once

#include <string_view>

namespace Games::BlockPuzzle {

// The names of the canvas and the screens on it, which the screen stack and the back rules go by.
struct BlockPuzzleNames {
  static constexpr std::string_view kCanvas = "UICanvas";
  static constexpr std::string_view kMainScreen = "MainScreen";
  static constexpr std::string_view kSelectMode = "SelectMode";
  static constexpr std::string_view kPaused = "Paused";
  static constexpr std::string_view kGameOver = "GameOver";
  static constexpr std::string_view kQuitConfirm = "Quit-Confirm-Game";
  static constexpr std::string_view kHelpPopup = "HelpPopup";
};

}  // namespace Games::BlockPuzzle
