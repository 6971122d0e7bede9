#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/resources/Resources.h"

namespace Games::Rings {

// The game's object templates (the three rings, the line marker, the two bursts) and the
// clips whose lengths time the clears and the combo text.
class RingsTemplates {
 public:
  static constexpr std::string_view kBigRing = "Rings/Rings/Big";
  static constexpr std::string_view kNormalRing = "Rings/Rings/Normal";
  static constexpr std::string_view kSmallRing = "Rings/Rings/Small";
  static constexpr std::string_view kLine = "Rings/Line";
  static constexpr std::string_view kRingExplode = "Rings/Effects/RingExplode";
  static constexpr std::string_view kComboExplode = "Rings/Effects/ComboExplode";
  // Every ring's and marker's sprites sort above the board.
  static constexpr int kRingOrder = 2;

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();

  // A cleared ring's shrink; its length is how long a clear lasts.
  static std::shared_ptr<engine::AnimationClip> BigRingScale();
  // The combo text's punch; its length is how long the text stays.
  static std::shared_ptr<engine::AnimationClip> ComboText();
};

}  // namespace Games::Rings
