/*
 * Declares the board side of the rings game, a component GameManager talks to through two fields:
 * it writes dotIndex before a drop lands and lowers finishCheckAfterDestroy when it deals again.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/Games/Rings/Line.h"
#include "engine/animation/AnimationClip.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Rings {

class CameraController;
class DotController;
class GameManager;
class RingController;
class UIManager;

// Finds what a drop completes, clears it and pays for it.
class DotManager : public engine::Behaviour {
 public:
  // Order matters: the position is the dot index that the line tables in DotManager.cpp use.
  std::vector<engine::Ref<engine::GameObject>> dots;
  engine::Ref<CameraController> cameraControler;
  engine::Ref<GameManager> gameManager;
  engine::Ref<UIManager> uIManager;
  // Its length sets how long a clear lasts, for rings and line markers alike.
  std::shared_ptr<engine::AnimationClip> bigRingScale;
  std::shared_ptr<engine::AnimationClip> comboText;
  int dotIndex = 0;
  bool finishCheckAfterDestroy = false;
  std::vector<engine::Ref<RingController>> listDestroyRing;
  std::vector<Line> listLine;
  // Combo before the latest drop was counted.
  int previousCombo = 0;

  // The dot of that index, or none when the board lacks it.
  DotController* Dot(int index) const;

  void CheckAllDot();
  void CaculateCombo();
  int ComboLine(int first, int second, int third);
  int ComboDotIndex(int dot);
  void AddForListLine(int first, int second, int colorIndex);
  void CreateAndDestroyLine();
  engine::Routine DestroyRings();
  engine::Routine PlayComboSound();

  void Awake() override;
  void Update() override;

 private:
  float ClearSeconds() const;
  void CelebrateCombo();
  void PayFor(int cleared, int combo);
  void Explode(RingController& ring);
};

}  // namespace Games::Rings
