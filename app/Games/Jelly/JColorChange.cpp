/*
 * Recolours obstacles by trigger contact, using colour 0 while they are inside and colour 1 once
 * they leave.
 */
#include "app/Games/Jelly/JColorChange.h"

#include "app/Games/Jelly/JellyTags.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

void JColorChange::OnTriggerStay(engine::Collider& other) {
  Paint(other, 0);
}

void JColorChange::OnTriggerExit(engine::Collider& other) {
  Paint(other, 1);
}

void JColorChange::Paint(engine::Collider& other, std::size_t colour) {
  // Both colours must be present, or index 1 would read past the end of the list.
  if (colors.size() < 2 || !other.GetGameObject().CompareTag(JellyTags::kObstacle)) return;
  if (auto* renderer = other.GetComponent<engine::MeshRenderer>()) {
    renderer->GetMaterial().SetColor(colors[colour]);
  }
}

}  // namespace Games::Jelly
