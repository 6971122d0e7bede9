#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"

namespace engine {

class CairoCanvas;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

// Draws every shown sprite, shape, mesh triangle and particle of the loaded scenes through one
// camera, in painter's order: sorting layer, then sorting order, then far to near.
class SceneDrawer {
 public:
  void Draw(const CameraView& view, CairoCanvas& canvas);

 private:
  struct Item {
    int layer;
    int order;
    float depth;
    std::size_t firstPoint;
    std::size_t pointCount;
    Color color;
    const Sprite* sprite;  // the quad's art; none for a plain fill
    bool coverSeams;
  };

  void AddSprite(const SpriteRenderer& renderer);
  void AddMesh(const MeshRenderer& renderer);
  // Particles sort in layer 0 at order 0.
  void AddParticles(const ParticleSystem& system);
  // Adds the item over the projected points, unless a point lies outside the clip range or the
  // whole shape lies off screen.
  void AddProjected(std::span<const Vector3> world, Item item);

  CameraView view_;
  std::vector<Item> items_;
  std::vector<Vector2> points_;  // screen points of every item, in item order
};

}  // namespace engine
