/*
 * Destroys the parent of a pipe or gap that enters the trigger, so the whole pair goes at once; a
 * tagged object without a parent is left alone.
 */
#include "app/Games/Flappy/PipeDestroyerScript.h"

#include "app/Games/Flappy/FlappyTags.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace Games::Flappy {

void PipeDestroyerScript::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& object = other.GetGameObject();
  if (!object.CompareTag(FlappyTags::kPipe) && !object.CompareTag(FlappyTags::kPipeblank)) return;
  if (engine::Transform* pair = object.GetTransform().GetParent()) {
    engine::Destroy(&pair->GetGameObject());
  }
}

}  // namespace Games::Flappy
