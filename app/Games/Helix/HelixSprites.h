#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Games::Helix {

// The game's built-in sprites, drawn on first use: skin button outlines, sound icons and
// backdrops. An unknown name gives none.
class HelixSprites {
 public:
  static constexpr std::string_view kSelectedOuter = "SelectedOuter";
  static constexpr std::string_view kDeselectedOuter = "DeselectedOuter";
  static constexpr std::string_view kSoundOn = "SoundOn";
  static constexpr std::string_view kSoundOff = "SoundOff";
  static constexpr std::string_view kDot = "Dot";
  static constexpr std::string_view kBackdrops[] = {"Backdrop Dawn", "Backdrop Dusk",
                                                    "Backdrop Night"};

  static std::shared_ptr<engine::Sprite> Load(std::string_view name);
};

}  // namespace Games::Helix
