/*
 * Plays a short punch on its object when it awakes and then stops game time.
 */
#include "app/Shell/AnimPopup.h"

#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Shortcuts.h"

namespace Shell {

void AnimPopup::Awake() {
  StartRoutine(PopIn());
}

engine::Routine AnimPopup::PopIn() {
  co_await engine::WaitForSeconds{kDelay};
  engine::DOPunchScale(GetGameObject().GetTransform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 10,
                       1);
  // The wait is as long as the punch. A shorter one would freeze the tween midway; as it is, time
  // stops about 1.2 seconds after Awake.
  co_await engine::WaitForSeconds{kFreezeAfter};
  engine::Time::SetTimeScale(0);
}

}  // namespace Shell
