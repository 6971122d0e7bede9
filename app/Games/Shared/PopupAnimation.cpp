/*
 * Opens and closes a screen through animator triggers. Closing hides the object only after
 * kRemoveSeconds, and opening cancels a hide that is still waiting.
 */
#include "app/Games/Shared/PopupAnimation.h"

#include "engine/routines/Waits.h"

namespace Games::Shared {

void PopupAnimation::OnWindowAdded() {
  // A screen closed at 0 s and reopened at 0.1 s would otherwise be hidden at 0.2 s by the earlier
  // close.
  CancelInvoke(&PopupAnimation::OnRemoveTransitionComplete);
  StartRoutine(ShowStartAnimation());
}

engine::Routine PopupAnimation::ShowStartAnimation() {
  co_await engine::NextFrame{};
  if (AnimateOnLoad && PopupAnimator) PopupAnimator->SetTrigger("Open");
  if (UseBackgroundFadeEffect && BlackLayFadeAnimator) BlackLayFadeAnimator->SetTrigger("FadeIn");
}

void PopupAnimation::OnWindowRemove() {
  // With no closing animation the screen goes at once, and the dark layer's fade is skipped too.
  if (!AnimateOnDestroy || !PopupAnimator) {
    GetGameObject().SetActive(false);
    return;
  }
  PopupAnimator->SetTrigger("Close");
  if (UseBackgroundFadeEffect && BlackLayFadeAnimator) BlackLayFadeAnimator->SetTrigger("FadeOut");
  Invoke(&PopupAnimation::OnRemoveTransitionComplete, kRemoveSeconds);
}

void PopupAnimation::OnRemoveTransitionComplete() {
  GetGameObject().SetActive(false);
}

}  // namespace Games::Shared
