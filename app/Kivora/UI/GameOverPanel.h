#pragma once

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Kivora::UI {

// The panel shown as the game ends, with the reason.
struct GameOverPanel {
  engine::Ref<engine::CanvasGroup> GameOverCanvas;
  engine::Ref<engine::Text> InfoText;
};

}  // namespace Kivora::UI
