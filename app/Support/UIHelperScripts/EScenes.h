#pragma once

#include "app/Support/Utils/EnumTable.h"

namespace Support::UIHelperScripts {

// Scenes the scene loader knows by role; each description is the scene's name.
enum class EScenes : int { Splash = 0, MainMenu = 1, Store = 2, PuzzleGame = 3 };

}  // namespace Support::UIHelperScripts

template <>
struct Support::Extensions::EnumTable<Support::UIHelperScripts::EScenes> {
  using E = Support::UIHelperScripts::EScenes;
  static constexpr EnumEntry<E> entries[] = {
      {E::Splash, "Splash", "Splash"},
      {E::MainMenu, "MainMenu", "MainMenu"},
      {E::Store, "Store", "Store"},
      {E::PuzzleGame, "PuzzleGame", "Game"},
  };
};
