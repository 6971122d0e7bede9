/*
 * Each enabling starts one wait of triggerTimer seconds, ending in a routine that deactivates the
 * object or in the engine's delayed destroy.
 */
#include "app/Support/Extensions/Vantor_selfDestroy.h"

#include "engine/scene/GameObject.h"

namespace Support {

void Vantor_selfDestroy::OnEnable() {
  if (shouldDisable)
    StartRoutine(DisableLater());
  else
    engine::Destroy(&GetGameObject(), triggerTimer);
}

engine::Routine Vantor_selfDestroy::DisableLater() {
  co_await engine::WaitForSeconds{triggerTimer};
  GetGameObject().SetActive(false);
}

}  // namespace Support
