#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Games::BlockPuzzle {

// One cell of the board, as the player sees it: empty, filled in a shape's colour, or showing
// where a dragged shape would land.
class Block : public engine::Behaviour {
 public:
  static constexpr float kClearSeconds = 0.35f;

  int rowID = 0;
  int columnID = 0;
  bool isFilled = false;
  engine::Ref<engine::Image> blockImage;
  engine::Color emptyColor;

  void Fill(engine::Color color);
  // Empties the cell with a flash that fades out.
  void Clear();
  void ShowPreview(engine::Color color);
  void HidePreview();

 private:
  void Paint(engine::Color color);

  bool previewing_ = false;
};

}  // namespace Games::BlockPuzzle
