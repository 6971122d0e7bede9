#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlMeshPass.h"

namespace engine {

class FrameCanvas;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

// Draws every shown sprite, shape, mesh and particle of the loaded scenes through one camera, in
// painter's order: sorting layer, then sorting order, then far to near. On a canvas with a depth
// buffer the meshes go to it as one layer at the place of the first of them, and what is drawn
// after them is hidden where a mesh lies in front; on cairo, meshes are painted face by face.
class SceneDrawer {
 public:
  SceneDrawer();
  ~SceneDrawer();
  void Draw(const CameraView& view, FrameCanvas& canvas);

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
    bool meshLayer;  // where the GPU's image of every mesh goes
  };

  void AddMeshLayer();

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
  std::vector<float> depths_;    // each point's in front of the camera
  std::vector<GlMeshDraw> gpuMeshes_;
  std::pair<int, int> meshLayerKey_;  // the lowest sorting layer and order of the meshes
  float meshLayerDepth_ = 0;          // the farthest mesh's
  bool meshesOnCanvas_ = false;
};

}  // namespace engine
