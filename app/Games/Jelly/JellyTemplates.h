#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"

namespace Games::Jelly {

// The game's object templates: obstacle walls with one opening each, tokens, the three jelly
// skins and the effects.
class JellyTemplates {
 public:
  static constexpr std::string_view kTokenParticle = "Jelly/Effects/TokenParticle";
  static constexpr std::string_view kPlayerHolderTransparent = "Jelly/Effects/Transparent";
  // The jelly's start form, wide and flat; its tall form swaps x and y.
  static constexpr engine::Vector3 kJellyScale{2.0f, 0.9f, 1};
  // One push of this drifts a holder (mass 1) at 8 units a second, at the 0.02 s fixed step.
  static constexpr float kDriftPush = 400;
  // Scale change a second while W or S is held.
  static constexpr float kKeySpeed = 4;

  // Registering again replaces the builders and keeps the templates' addresses.
  static void Register();
  static std::vector<const engine::ObjectTemplate*> Obstacles();
  static std::vector<const engine::ObjectTemplate*> Tokens();
  static std::vector<const engine::ObjectTemplate*> Skins();
  static engine::Color SkinColor(int index);
  static engine::Color TokenColor();
};

}  // namespace Games::Jelly
