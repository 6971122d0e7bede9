/*
 * Passes its game object to DontDestroyOnLoad when it awakes.
 */
#include "app/Support/Extensions/PersistentMarker.h"

#include "engine/scene/GameObject.h"

namespace Support {

void PersistentMarker::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
}

}  // namespace Support
