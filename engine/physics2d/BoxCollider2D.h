/*
 * A rectangle centred on the collider's offset, one unit wide and high until SetSize rebuilds it.
 */
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  void BuildShapes(FixtureBuilder2D& builder) const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace engine
