/*
 * Holds the compile-time strings for two save-data keys and a save extension.
 */
#pragma once

namespace Support {

struct Constants {
  static constexpr const char* SAVE_DATA_KEY = "Zub_Match3";
  static constexpr const char* LEVEL_SAVE_DATA_KEY = "LevelData";
  static constexpr const char* SAVE_EXTENSION = ".vantor";
};

}  // namespace Support
