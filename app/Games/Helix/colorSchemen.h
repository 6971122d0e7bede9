#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace Games::Helix {

// Six colour schemes, one per level in turn, copied into the materials the scene draws with;
// the background blends to its second colour on the way down.
class colorSchemen : public engine::Behaviour {
 public:
  static constexpr int kSchemes = 6;

  std::shared_ptr<engine::Material> backgroundRef;
  std::shared_ptr<engine::Material> badassRef;
  std::shared_ptr<engine::Material> baseCylinderRef;
  std::shared_ptr<engine::Material> mcRef;
  std::shared_ptr<engine::Material> platformRef;
  std::shared_ptr<engine::Material> trailGlobal;
  std::shared_ptr<engine::Material> trailRef;
  std::vector<engine::Ref<engine::SpriteRenderer>> spot;

  std::vector<std::shared_ptr<engine::Material>> background;
  std::vector<std::shared_ptr<engine::Material>> background2;
  std::vector<std::shared_ptr<engine::Material>> badass;
  std::vector<std::shared_ptr<engine::Material>> baseCylinder;
  std::vector<std::shared_ptr<engine::Material>> mcC;
  std::vector<std::shared_ptr<engine::Material>> platform;
  // The ball's trail: its particles start in the ball's colour.
  engine::Ref<engine::GameObject> Trail;

  void Start() override;
  void Update() override;

 private:
  bool Configured() const;
  int scheme_ = 0;
};

}  // namespace Games::Helix
