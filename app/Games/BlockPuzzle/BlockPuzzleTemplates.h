#pragma once

#include <string_view>

namespace Games::BlockPuzzle {

// The game's object templates: the screens made at run time and the shapes.
class BlockPuzzleTemplates {
 public:
  static constexpr std::string_view kGamePlay = "Prefabs/UIScreens/GamePlay";
  static constexpr std::string_view kHelpPopup = "Prefabs/UIScreens/HelpPopup";

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();
};

}  // namespace Games::BlockPuzzle
