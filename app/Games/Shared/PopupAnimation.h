#pragma once

#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Games::Shared {

// A screen's way in and out: its window opens and closes through the pop-up animator, and the
// dark layer behind it fades through its own.
class PopupAnimation : public engine::Behaviour {
 public:
  static constexpr float kRemoveSeconds = 0.2f;

  bool AnimateOnLoad = true;
  bool AnimateOnDestroy = true;
  bool UseBackgroundFadeEffect = true;
  engine::Ref<engine::Image> BlackLayImage;
  engine::Ref<engine::GameObject> WindowContent;
  engine::Ref<engine::Animator> PopupAnimator;
  engine::Ref<engine::Animator> BlackLayFadeAnimator;

  void OnWindowAdded();
  // Hides the screen, after its closing animation when it has one.
  void OnWindowRemove();

 private:
  engine::Routine ShowStartAnimation();
  void OnRemoveTransitionComplete();
};

}  // namespace Games::Shared
