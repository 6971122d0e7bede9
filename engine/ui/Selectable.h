#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls the pointer can work: button, toggle, slider.
class Selectable : public Behaviour {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag, active and enabled, and allowed by every canvas group above it.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
