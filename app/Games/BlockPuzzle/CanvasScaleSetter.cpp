/*
 * Switches the canvas scaler to matching the width on tall screens, going by the aspect that
 * GameController measures in its Awake.
 */
#include "app/Games/BlockPuzzle/CanvasScaleSetter.h"

#include "app/Games/BlockPuzzle/GameController.h"
#include "engine/ui/CanvasScaler.h"

namespace Games::BlockPuzzle {

void CanvasScaleSetter::Start() {
  auto* scaler = GetComponent<engine::CanvasScaler>();
  // A screen of 1080 by 2340 has an aspect of about 2.17 and is switched; 1080 by 1920, about
  // 1.78, is not.
  if (scaler && GameController::Instance()->screenAspect > kTallAspect)
    scaler->SetMatchWidthOrHeight(0);
}

}  // namespace Games::BlockPuzzle
