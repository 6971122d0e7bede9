/*
 * Switches a cell between empty, filled and previewed; all colour changes start in Paint, and a
 * filled cell refuses previews.
 */
#include "app/Games/BlockPuzzle/Block.h"

#include "engine/tween/ComponentShortcuts.h"
#include "engine/tween/Shortcuts.h"

namespace Games::BlockPuzzle {

namespace {

constexpr float kPreviewAlpha = 0.4f;

}  // namespace

void Block::Paint(engine::Color color) {
  if (!blockImage) return;
  // A fade begun by Clear would otherwise go on changing the colour set here.
  engine::DOKill(*blockImage);
  blockImage->SetColor(color);
}

void Block::Fill(engine::Color color) {
  isFilled = true;
  previewing_ = false;
  Paint(color);
}

void Block::Clear() {
  isFilled = false;
  Paint(engine::Color::White());
  if (blockImage) engine::DOColor(*blockImage, emptyColor, kClearSeconds);
}

void Block::ShowPreview(engine::Color color) {
  if (isFilled) return;
  previewing_ = true;
  Paint({color.r, color.g, color.b, kPreviewAlpha});
}

void Block::HidePreview() {
  // Without this check a filled cell would be painted empty.
  if (!previewing_) return;
  previewing_ = false;
  Paint(emptyColor);
}

}  // namespace Games::BlockPuzzle
