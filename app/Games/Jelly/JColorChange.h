#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Games::Jelly {

// Lights up the obstacles inside its trigger with the first colour and leaves them in the
// second once they are through.
class JColorChange : public engine::Behaviour {
 public:
  std::vector<engine::Color> colors;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Paint(engine::Collider& other, std::size_t colour);
};

}  // namespace Games::Jelly
