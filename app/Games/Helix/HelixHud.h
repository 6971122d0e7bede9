#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::Helix {

class Base;
class PlayAnimation;
class UI;

// The game's screen layer: score, best and record labels, the progress bar, the pause, fail
// and win menus, and the menu screen with its skin panel, each wired to its operation.
class HelixHud {
 public:
  struct Made {
    engine::GameObject* canvas;
    engine::Text *scoreText, *best, *newRecord, *restartPercentage, *levelFrom, *levelTo,
        *levelText;
    engine::Image *progression, *pointStart, *pointEnd;
    engine::GameObject *failMenu, *pauseMenu, *winMenu, *restartButton, *resumeButton;
  };

  static Made Build(Base& tower, UI& ui, PlayAnimation& menu);
};

}  // namespace Games::Helix
